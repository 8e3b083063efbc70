import QtQuick
import MorQi

// The notebook page that stands in for the news while it loads or when it fails: the page's title on its tag,
// a drawing on a plate, and one line of words under it. Children go on the page, in its own pixels.
Item {
    property alias text: words.text

    x: 60
    y: 540
    width: 960
    height: 800
    visible: false

    Picture { art: "ui/page-short"; anchors.fill: parent }
    Picture {
        art: "ui/title"
        x: 150
        y: 4
        width: 660
        height: 130

        Label { x: 50; y: 22; width: 560; height: 82; size: Theme.titleSize; text: Words.of("news.title") }
    }
    Picture { art: "ui/plate"; x: 250; y: 160; width: 460; height: 383 }
    Paragraph { id: words; x: 92; y: 556; width: 776; height: 130; size: Theme.labelSize - 2 }
}
