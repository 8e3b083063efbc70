import QtQuick
import MorQi

// A string of bubbles that wobble up from the bottom edge.
Item {
    id: column

    // For each bubble, how far up it starts (0 to 1) and its size.
    property var bubbles: []
    property real time
    readonly property real secondsToRise: 13

    Repeater {
        model: column.bubbles

        Picture {
            required property var modelData
            readonly property real risen: (modelData.start + column.time / column.secondsToRise) % 1

            art: "tank/bubble"
            width: modelData.size
            height: modelData.size
            x: 12 * Math.sin(risen * 22 + modelData.size)
            y: column.height * (1 - risen)
            opacity: Math.min(1, risen * 12, (1 - risen) * 25)
        }
    }
}
