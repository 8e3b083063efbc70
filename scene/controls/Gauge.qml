import QtQuick
import MorQi

// A glass tube, filled to `value` out of `to`, with a mark at each quarter.
Rectangle {
    id: gauge

    property real value: 0
    property real to: 1
    property color fill: Theme.leaf
    readonly property real fraction: to > 0 ? Math.max(0, Math.min(1, value / to)) : 0

    // Never sent: a gauge is a slider that the player cannot drag.
    signal moved

    width: 300
    height: 44
    radius: height / 2
    color: Theme.paperShade
    border { color: Theme.ink; width: 4 }

    Rectangle {
        x: 4
        y: 4
        width: height + (gauge.width - 8 - height) * gauge.fraction
        height: gauge.height - 8
        radius: height / 2
        color: gauge.fill
        visible: gauge.fraction > 0

        Rectangle { x: 12; y: 6; width: parent.width - 24; height: 7; radius: 3.5; color: Qt.alpha(Theme.paperLight, 0.55) }
    }
    Repeater {
        model: 3

        Rectangle {
            required property int index

            x: gauge.width * (index + 1) / 4 - 2
            y: gauge.height - 16
            width: 4
            height: 14
            radius: 2
            color: Theme.ink
        }
    }
}
