import QtQuick

// Room for six tiles, three to a row.
Grid {
    y: 14
    columns: 3
    columnSpacing: 16
    rowSpacing: 30
}
