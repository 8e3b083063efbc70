import QtQuick
import MorQi

// The specimen swims off with the tape tied to its tail, and comes round again behind the Director.
Item {
    id: reel

    required property var clock

    readonly property real away: Math.pow(clock.span(2.5, 3.4), 2)
    readonly property real back: clock.glide(3.7, 4.7)

    component Tape: Item {
        property real to

        width: Math.max(0, to - x)
        height: 40
        clip: true

        Picture { art: "bulletin/tape"; anchors.right: parent.right; width: 1100; height: 40 }
    }

    WallClockHands {}

    Tape { x: 590; y: director.y + 286; to: Math.min(knot.x + 40, 1400) }
    Specimen { id: leaving; x: 850 + 600 * reel.away; y: director.y + 346; size: 0.72; facesRight: true; visible: reel.away < 1 }
    Picture { id: knot; art: "bulletin/knot"; x: leaving.x - 216; y: director.y + 266; width: 80; height: 80 }

    Tape { y: 160; to: returning.x - 176 }
    Specimen {
        id: returning
        x: -200 + 790 * reel.back
        y: 220
        size: 0.72
        facesRight: true
        visible: reel.back > 0
        pose: reel.back < 1 ? ({}) : ({ hanaana: 30, eyes: 30 })
    }
    Picture { art: "bulletin/knot"; x: returning.x - 216; y: 140; width: 80; height: 80 }

    Director {
        id: director
        time: reel.clock.time
        face: reel.back > 0.3 ? "baffled" : reel.away > 0.1 ? "startled" : "keen"

        Picture { art: "bulletin/tape-case"; x: -66; y: -66; width: 120; height: 120; rotation: reel.away > 0 && reel.back < 1 ? 5 * Math.sin(reel.clock.time * 45) : 0 }
    }
}
