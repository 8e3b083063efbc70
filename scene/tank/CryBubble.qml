import QtQuick
import MorQi

// What the creature cries out while an enemy has it.
Picture {
    // The caption's name in the scene.
    property alias captionName: caption.objectName
    property alias caption: caption.art

    width: 500
    height: 320

    Text {
        id: caption

        // The key of the text.
        property string art: "enemy.help"

        x: 75; y: 52; width: 350; height: 152
        text: Words.of(art)
        textFormat: Text.PlainText
        color: Theme.ink
        font { family: Words.font; pixelSize: 68; bold: true }
        fontSizeMode: Text.Fit
        minimumPixelSize: 30
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
