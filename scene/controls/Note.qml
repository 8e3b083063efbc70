import QtQuick
import MorQi

// A remark on a slip of yellow paper, with an icon in the margin.
LazyItem {
    id: note

    property string icon
    property string text

    width: 800
    height: 200

    look: Picture {
        art: "ui/note"

        Icon { name: note.icon; x: 26; size: 110; anchors.verticalCenter: parent.verticalCenter }
        Paragraph {
            text: note.text
            anchors { fill: parent; leftMargin: 158; rightMargin: 24; topMargin: 14; bottomMargin: 14 }
            size: 34
            horizontalAlignment: Text.AlignLeft
        }
    }
}
