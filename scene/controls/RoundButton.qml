import QtQuick
import MorQi

// An icon on a round paper chip, with an optional caption on a tag below.
Tappable {
    id: button

    property string icon
    property string text
    property real size: Theme.touchSize
    property color colour: Theme.paper

    width: size
    height: size + (text ? 34 : 0)

    look: Item {
        Picture {
            art: "ui/round"
            recolor: ({ "#fbf2dc": button.colour })
            anchors.horizontalCenter: parent.horizontalCenter
            width: button.size
            height: button.size

            Icon { name: button.icon; anchors.centerIn: parent; anchors.verticalCenterOffset: -5; size: button.size * 0.7 }
        }
        Picture {
            art: "ui/tag"
            visible: button.text !== ""
            anchors.bottom: parent.bottom
            width: button.width
            height: 50

            Label { text: button.text; anchors.fill: parent; leftPadding: 12; rightPadding: 12; size: Theme.captionSize }
        }
    }
}
