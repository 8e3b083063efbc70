import QtQuick
import MorQi

// Every family as the shop's tiles show it.
Rectangle {
    id: sheet

    readonly property var families: ["normal", "combined", "baby", "night", "neko", "gift", "february", "march"]
    readonly property var tiles: [].concat(...families.map(
        family => Costumes.table[family].map((row, number) => ({ family: family, number: number, name: row.name }))))
    readonly property int columns: 10

    width: columns * 260
    height: Math.ceil(tiles.length / columns) * 280
    color: Theme.paper

    Grid {
        columns: sheet.columns

        Repeater {
            model: sheet.tiles

            Item {
                id: tile

                required property var modelData

                width: 260
                height: 280

                CostumePicture {
                    anchors { fill: parent; margins: 12; bottomMargin: 40 }
                    family: tile.modelData.family
                    number: tile.modelData.number
                    // The adult's month costume shows the calendar that stands in when there is no piece.
                    month: baby ? 8 : 0
                }
                Text {
                    anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
                    text: tile.modelData.name
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: 22
                }
            }
        }
    }
}
