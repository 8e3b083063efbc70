import QtQuick
import MorQi

// A glass tube, filled to `value` out of `to`, with a mark at each quarter.
Picture {
    id: gauge

    property real value: 0
    property real to: 1
    property color fill: Theme.leaf
    readonly property real fraction: to > 0 ? Math.max(0, Math.min(1, value / to)) : 0

    // Never sent: a gauge is a slider that the player cannot drag.
    signal moved

    art: "ui/gauge#empty"
    width: 300
    height: 48

    Item {
        width: gauge.width * gauge.fraction
        height: gauge.height
        clip: true

        Picture { art: "ui/gauge#full"; recolor: ({ "#7fb069": gauge.fill }); width: gauge.width; height: gauge.height }
    }
    Picture { art: "ui/gauge#glass"; anchors.fill: parent }
}
