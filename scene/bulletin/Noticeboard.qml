import QtQuick
import MorQi

// The strip's notice, in letters large enough to read at ease.
PaperPanel {
    objectName: "noticeboard"
    title: Words.of("bulletin.title")
    length: PaperPanel.Short

    Picture { art: "bulletin/crest"; x: 300; y: link.visible ? 0 : 40; width: 200; height: 200 }
    Paragraph { objectName: "noticeboardText"; y: link.visible ? 210 : 270; width: 800; height: 220; size: 46 }
    ActionButton {
        id: link
        objectName: "noticeboardLink"
        x: 80
        y: 440
        width: 640
        icon: "games"
        text: Words.of("bulletin.more")
    }
}
