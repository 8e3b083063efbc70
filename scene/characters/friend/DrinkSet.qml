import QtQuick
import MorQi

// The evening drink: a low table under a lantern. As the level rises the flasks topple and the friend reddens.
Item {
    id: set

    property real time
    property bool attended
    property real arrived
    property real turned
    property bool drinking
    property real level

    // The cup rests for half of each round, then goes up to his mouth and down again.
    readonly property real sip: drinking ? Math.max(0, Math.min(1, 1.6 * Math.sin(time * 2))) : 0

    SetPart { art: "hospitality/drink#table" }
    Repeater {
        model: 2

        Picture {
            required property int index
            readonly property real fallen: Math.max(0, Math.min(1, 2 * set.level - index))

            art: "hospitality/flask"
            x: 500 + 62 * index + (index ? 50 : -20) * fallen
            y: 208 + 138 * fallen * fallen
            width: 64
            height: 110
            rotation: (index ? 96 : -84) * fallen
        }
    }
    Friend {
        place: 40
        time: set.time
        arrived: set.attended ? set.arrived : 0
        turned: set.turned
        outfit: set.level > 0.75 ? "headtie" : "tie"
        face: set.level > 0.75 ? "tipsy" : set.level > 0.25 || set.sip > 0.8 ? "merry" : "calm"
        flush: set.level
        lean: 7 * set.level * Math.sin(set.time * 1.7) - 4 * set.sip
        nearArm: set.drinking ? 5 - 50 * set.sip : 65 + 20 * stride

        Picture { art: "hospitality/cup"; x: -20; y: -38; width: 60; height: 44; rotation: -25 * set.sip; visible: set.drinking }
    }
}
