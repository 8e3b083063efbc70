import QtQuick
import MorQi

// A short page that tells one piece of news, with a `hint` below it if need be. Its only button closes it.
PaperPanel {
    property alias picture: drawing.name
    property alias textName: words.objectName
    property alias hint: aside.text

    length: PaperPanel.Short
    backText: Words.of("ui.close")
    backIcon: "check"

    Picture {
        art: "ui/plate"
        x: 226
        width: 348
        height: 290

        Icon { id: drawing; anchors.centerIn: parent; size: 220 }
    }
    Paragraph { id: words; y: 310; width: 800; height: 170; size: Theme.labelSize - 2 }
    Paragraph { id: aside; y: 470; width: 800; height: 90; size: Theme.captionSize + 2; color: Theme.inkSoft }
}
