import QtQuick
import MorQi

// A short page that asks one question, or tells one piece of news, and has one button to go on with.
PaperPanel {
    id: panel

    property string picture
    property string text
    property string textName
    property string confirmName
    property string confirmText
    property string confirmIcon: "check"
    property int confirmTone: ActionButton.Action

    length: PaperPanel.Short

    page: Item {
        Picture {
            art: "ui/plate"
            x: 280
            y: -12
            width: 240
            height: 200

            Icon { name: panel.picture; anchors.centerIn: parent; size: 150 }
        }
        Paragraph { objectName: panel.textName; text: panel.text; y: 196; width: 800; height: 230 }
        ActionButton {
            objectName: panel.confirmName
            x: 80
            y: 440
            width: 640
            icon: panel.confirmIcon
            tone: panel.confirmTone
            text: panel.confirmText
        }
    }
}
