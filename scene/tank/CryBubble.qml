import QtQuick
import MorQi

// What the creature cries out while an enemy has it.
Picture {
    // The caption's name in the scene.
    property alias captionName: caption.objectName
    property alias caption: caption.art

    width: 440
    height: 352

    LazyText {
        id: caption

        // The key of the text.
        property string art: "enemy.help"

        x: 74; y: 46; width: 292; height: 134
        text: Words.of(art)
        textFormat: Text.PlainText
        color: Theme.ink
        font { family: Words.font; bold: Words.language !== 0 }
        shrinksFrom: 54
        minimumPixelSize: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
