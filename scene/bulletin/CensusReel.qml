import QtQuick
import MorQi

// The Director numbers three bubbles, and the specimen pops them.
Item {
    id: reel

    required property var clock

    readonly property real dash: clock.glide(2.8, 4)

    WallClockHands { hour: 10 }

    Director {
        time: reel.clock.time
        face: reel.dash > 0.25 ? "startled" : "keen"
        armAngle: reel.dash > 0.25 ? 30 * reel.dash : -8 - 10 * Math.sin(reel.clock.time * 12)

        Icon { name: "pencil"; x: -34; y: -76; size: 110; rotation: 180 }
    }
    Repeater {
        model: 3

        Picture {
            id: bubble

            required property int index
            // From 0 as the specimen's nose touches it.
            readonly property real burst: Math.max(0, (x + 280 - specimen.x) / 70)

            art: "bulletin/bubble#" + (burst > 0 ? "burst" : "whole")
            x: 490 + index * 160
            y: 290 + 20 * (index % 2) + 10 * Math.sin(reel.clock.time * 2.5 + index * 2)
            width: 160
            height: 160
            opacity: Math.max(0, Math.min(1, 3 - 3 * burst))

            Label {
                anchors.fill: parent
                visible: bubble.burst === 0 && reel.clock.time > 1.5 + bubble.index * 0.45
                size: 80
                color: Theme.tealDeep
                text: bubble.index + 1
            }
        }
    }
    Specimen { id: specimen; x: 1200 - 500 * reel.dash; y: 370; pose: reel.dash < 1 ? ({}) : ({ hanaana: 30, eyes: 30 }) }
}
