import QtQuick
import MorQi

// A paper tag with a clock, for the time that a helper has left. It is not seen while its text is empty.
Picture {
    property alias textName: label.objectName
    property alias text: label.text

    art: "ui/tag-wide"
    width: 320
    height: 64
    opacity: label.text ? 1 : 0

    Icon { name: "clock"; x: 12; size: parent.height - 18; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: label
        anchors.fill: parent
        leftPadding: parent.height
        rightPadding: 14
        size: parent.height / 2
    }
}
