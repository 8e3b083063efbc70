import QtQuick
import MorQi

// A button of the debug panel: plain and small, so that many fit.
Tappable {
    property alias text: label.text
    property bool chosen: false

    width: 250
    height: 76

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: parent.chosen ? Theme.gold : Theme.paper
        border { color: Theme.ink; width: 3 }
    }
    Label { id: label; anchors { fill: parent; margins: height < 60 ? 4 : 8 } size: 26; wrapMode: Text.Wrap }
}
