import QtQuick
import MorQi

// The twinkles around an adult whose life is complete.
Node {
    id: sparkle

    width: 560
    height: 400
    drawnAt: 195

    Beat { id: clock; rate: 20 }

    Repeater {
        // From the body's centre, y up, and the size.
        model: [[-185, 70, 84], [-95, 150, 56], [60, 150, 92], [190, 125, 50], [235, -85, 76], [95, -135, 54],
            [-60, -160, 70], [-190, -75, 52]]

        Picture {
            required property var modelData
            required property int index
            readonly property real shine: 0.5 + 0.5 * Math.sin(clock.time * 2.6 + index * 2.4)

            art: "creature/twinkle"
            localX: modelData[0]
            localY: modelData[1]
            width: modelData[2]
            height: width
            opacity: 0.15 + 0.85 * shine
            scale: 0.75 + 0.25 * shine
        }
    }
}
