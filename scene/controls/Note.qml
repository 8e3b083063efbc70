import QtQuick
import MorQi

// A remark on a slip of yellow paper, with an icon in the margin.
Picture {
    property alias icon: picture.name
    property alias text: words.text

    art: "ui/note"
    width: 800
    height: 200

    Icon { id: picture; x: 26; size: 110; anchors.verticalCenter: parent.verticalCenter }
    Paragraph {
        id: words
        anchors { fill: parent; leftMargin: 158; rightMargin: 24; topMargin: 14; bottomMargin: 14 }
        size: 34
        horizontalAlignment: Text.AlignLeft
    }
}
