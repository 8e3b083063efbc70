import QtQuick
import MorQi

// One line of the record book: three photographs, and an arrow that leads up from the line before.
Item {
    id: line

    required property var entries
    // The index of the record on the left.
    required property int first

    // How many of the photographs have developed. A portrait is dear to build, so a new line spreads its three
    // over several frames, and one that flies past builds none.
    property int developed: 0

    signal chosen(int record)

    width: 1200
    height: 600

    Beat {
        running: line.developed < 3
        onTimeChanged: line.developed = Math.floor(time * 40)
    }
    Picture { art: "records/line#twine"; anchors.fill: parent }
    Picture { objectName: "geneArrow" + line.first / 3; art: "records/line#arrow"; anchors.fill: parent; visible: line.first > 0 }
    Repeater {
        model: 3

        Tappable {
            id: slot

            required property int index
            readonly property int record: line.first + index
            readonly property var entry: line.entries[record]

            objectName: "geneRButton" + record
            x: 28 + index * 386
            y: index === 1 ? 76 : 64
            width: 376
            height: 416
            onTapped: line.chosen(record)

            Rectangle {
                x: 24
                y: 31
                width: 320
                height: 236
                color: Theme.tealLight
                visible: !!slot.entry

                Portrait { objectName: "geneImage" + slot.record; art: slot.entry?.art ?? ""; anchors.fill: parent; visible: line.developed > slot.index }
            }
            Picture { objectName: "geneNoData" + slot.record; art: "records/print#vacancy"; anchors.fill: parent; visible: !slot.entry }
            Picture { art: "records/print#mount"; anchors.fill: parent; visible: !!slot.entry }
            Label {
                objectName: "geneNumber" + slot.record
                x: 24
                y: slot.entry ? 268 : 306
                width: 320
                height: 66
                size: 58
                font.bold: Words.language !== 0
                color: slot.entry ? Theme.coralShade : Theme.tealLight
                text: slot.record + 1
            }
            Label { x: 24; y: 328; width: 320; height: 54; size: 42; minimumPixelSize: 30; elide: Text.ElideRight; text: slot.entry?.text ?? "" }
            Picture {
                art: "records/peg"
                recolor: ({ "#f0765c": [Theme.coral, Theme.gold, Theme.blossom, Theme.leaf][slot.record % 4] })
                x: 162
                y: -54
                width: 44
                height: 96
            }
        }
    }
}
