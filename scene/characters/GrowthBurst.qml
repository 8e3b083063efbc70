import QtQuick
import MorQi

// The moment of hatching or growing up: a ring of bubbles and twinkles, and the shell if there was one.
Node {
    id: burst

    // From 0 to 1 over the burst, and 1 at rest.
    property real progress: 1
    property bool hatching: false
    readonly property real spread: 1 - Math.pow(1 - progress, 3)
    // The scale of the new body, which springs up to its size in the first half.
    readonly property real spring: progress < 0.5 ? 1 - 0.3 * Math.cos(6 * Math.PI * progress) * Math.pow(1 - 2 * progress, 2) : 1

    function play(fromEgg: bool) {
        hatching = fromEgg;
        bursting.restart();
    }

    visible: progress < 1
    opacity: Math.min(1, 3 * (1 - progress))

    NumberAnimation { id: bursting; target: burst; property: "progress"; from: 0; to: 1; duration: 1600 }

    Repeater {
        // The half, and how far it flies and turns.
        model: [["cap", 130, 230, 50], ["cup", -50, -230, -25]]

        Picture {
            required property var modelData

            art: "creature/shell#" + modelData[0]
            visible: burst.hatching
            localX: modelData[1] * burst.spread
            localY: modelData[2] * burst.spread
            width: 300
            height: 300
            rotation: modelData[3] * burst.spread
        }
    }
    Repeater {
        model: 12

        Picture {
            required property int index
            readonly property real angle: index * Math.PI / 6 + 0.2
            readonly property real reach: 70 + (index % 2 ? 150 : 220) * burst.spread

            art: index % 3 ? "tank/bubble" : "creature/twinkle"
            localX: 1.15 * reach * Math.cos(angle)
            localY: 0.85 * reach * Math.sin(angle) + 70 * burst.progress * burst.progress
            width: [76, 54, 36][index % 3]
            height: width
        }
    }
}
