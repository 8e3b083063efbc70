pragma Singleton
import QtQuick

// The one palette and the measures that the whole picture book shares.
QtObject {
    readonly property color ink: "#4a3530"
    readonly property color inkSoft: "#785c4e"
    readonly property color teal: "#3fa7a0"
    readonly property color tealLight: "#a5ded2"
    readonly property color tealDeep: "#23707a"
    readonly property color indigo: "#2b3263"
    readonly property color indigoDeep: "#191d3d"
    readonly property color sand: "#e9d3a1"
    readonly property color sandShade: "#cfae78"
    readonly property color paper: "#fbf2dc"
    readonly property color paperLight: "#fffdf5"
    readonly property color paperShade: "#eddcb8"
    readonly property color coral: "#f0765c"
    readonly property color coralShade: "#cc5647"
    readonly property color gold: "#f4be45"
    readonly property color goldShade: "#d4922c"
    readonly property color leaf: "#7fb069"
    readonly property color blossom: "#f4a9b0"

    // The weight of an outline, in canvas pixels at the size a thing is usually seen.
    readonly property real outline: 5

    // Type sizes, in canvas pixels.
    readonly property int titleSize: 56
    readonly property int labelSize: 44
    readonly property int bodySize: 38
    readonly property int captionSize: 32
    readonly property int smallestSize: 20

    // Nothing that can be tapped is smaller than this.
    readonly property real touchSize: 120
}
