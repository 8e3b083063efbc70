import QtQuick
import MorQi

// A short page that tells one piece of news, with a `hint` below it if need be. Its only button closes it.
PaperPanel {
    id: panel

    property string picture
    property string textName
    property string hint

    length: PaperPanel.Short
    backText: Words.of("ui.close")
    backIcon: "check"

    page: Item {
        Picture {
            art: "ui/plate"
            x: 226
            width: 348
            height: 290

            Icon { name: panel.picture; anchors.centerIn: parent; size: 220 }
        }
        Paragraph { objectName: panel.textName; y: 310; width: 800; height: 170; size: Theme.labelSize - 2 }
        Paragraph { text: panel.hint; y: 470; width: 800; height: 90; size: Theme.captionSize + 2; color: Theme.inkSoft }
    }
}
