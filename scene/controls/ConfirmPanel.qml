import QtQuick
import MorQi

// A short page that asks one question, or tells one piece of news, and has one button to go on with.
PaperPanel {
    id: panel

    property alias picture: drawing.name
    property alias text: words.text
    property alias textName: words.objectName
    property alias confirmName: confirm.objectName
    property alias confirmText: confirm.text
    property alias confirmIcon: confirm.icon
    property alias confirmTone: confirm.tone

    length: PaperPanel.Short

    Picture {
        art: "ui/plate"
        x: 280
        y: -12
        width: 240
        height: 200

        Icon { id: drawing; anchors.centerIn: parent; size: 150 }
    }
    Paragraph { id: words; y: 196; width: 800; height: 230 }
    ActionButton { id: confirm; x: 80; y: 440; width: 640; icon: "check" }
}
