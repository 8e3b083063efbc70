import QtQuick
import MorQi

// The beer: the friend works the keg, and a tower of ten glasses fills from the bottom.
Item {
    id: set

    property real time
    // The glasses' parameters.
    property var glasses
    property bool overflowing
    // The party is over: the glasses are empty, and one that is switched off has been taken away.
    property bool drunk
    property real gone

    // Each glass's column and row in the tower.
    readonly property var tower: [[0, 0], [1, 0], [2, 0], [3, 0], [0.5, 1], [1.5, 1], [2.5, 1], [1, 2], [2, 2], [1.5, 3]]

    SetPart { art: "hospitality/beer#bar" }
    SetPart { art: "hospitality/beer#overflow"; visible: set.overflowing && !set.drunk }
    Repeater {
        model: set.tower.length

        Picture {
            id: glass

            required property int index
            readonly property Param filled: set.glasses[index]
            property real level: filled.on && !set.drunk ? 1 : 0

            art: "hospitality/glass#inside"
            x: 428 + 68 * set.tower[index][0]
            y: 268 - 64 * set.tower[index][1]
            width: 80
            height: 90
            visible: filled.on || !set.drunk

            Behavior on level { NumberAnimation { duration: 800 } }

            Picture {
                art: "hospitality/glass#beer"
                anchors.fill: parent
                visible: glass.level > 0
                transform: Scale { origin.y: 80; yScale: glass.level }
            }
            Picture { art: "hospitality/glass#outside"; anchors.fill: parent }
            Picture { art: "hospitality/glass#foam"; anchors.fill: parent; visible: glass.level === 1 }
        }
    }
    Friend {
        place: -10
        time: set.time
        arrived: 1 - set.gone
        turned: set.gone > 0 ? 1 : 0
        outfit: "waistcoat"
        face: set.drunk ? "tipsy" : set.overflowing ? "merry" : "calm"
        flush: set.drunk ? 1 : 0
        farArm: set.drunk || set.overflowing ? 55 - 20 * stride : 14 * Math.sin(set.time * 5)
    }
}
