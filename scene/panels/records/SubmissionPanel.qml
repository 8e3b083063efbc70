import QtQuick
import MorQi

// Headquarters' in-tray: filling with reports while they are compiled, or empty when there was nothing new.
PaperPanel {
    id: panel

    property alias textName: words.objectName
    property bool compiling: false

    title: Words.of("badges.submission")
    length: PaperPanel.Short
    hasBack: !compiling
    backText: Words.of("ui.close")
    backIcon: "check"

    Beat { id: beat; rate: 30 }
    Item {
        x: 148
        width: 504
        height: 360

        Picture { art: "records/tray#back"; anchors.fill: parent }
        Picture {
            art: panel.compiling ? "records/tray#reports" : "records/tray#bubbles"
            y: panel.compiling ? -18 * Math.abs(Math.sin(beat.time * 6)) : 6 * Math.sin(beat.time * 2)
            width: parent.width
            height: parent.height
        }
        Picture { art: "records/tray#front"; anchors.fill: parent }
    }
    Paragraph { id: words; y: 380; width: 800; height: 170; size: Theme.labelSize }
}
