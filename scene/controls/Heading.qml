import QtQuick
import MorQi

// A small heading inside a page, followed by a wavy rule.
Item {
    property alias text: label.text
    property alias textName: label.objectName

    width: 800
    height: 56

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.tealDeep
        size: Theme.bodySize
        shrinksFrom: 0
        font.pixelSize: size
    }
    Item {
        anchors { fill: parent; leftMargin: label.width + 20 }
        clip: true

        Picture { art: "ui/rule"; anchors.right: parent.right; y: 22; width: 800; height: 16 }
    }
}
