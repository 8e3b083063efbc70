import QtQuick
import MorQi

// A gauge with a knob that the player drags, in whole steps from 0 to `to`.
Item {
    id: slider

    property real value: 0
    property real to: 10

    signal moved

    function dragTo(position) {
        const step = Math.round(to * Math.max(0, Math.min(1, (position - tube.x) / tube.width)));
        if (step !== value) {
            value = step;
            moved();
        }
    }

    width: 500
    height: Theme.touchSize

    Gauge {
        id: tube
        x: 42
        width: slider.width - 84
        anchors.verticalCenter: parent.verticalCenter
        value: slider.value
        to: slider.to
        fill: Theme.teal
    }
    Picture { art: "ui/knob"; x: tube.width * tube.fraction; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: mouse => slider.dragTo(mouse.x)
        onPositionChanged: mouse => slider.dragTo(mouse.x)
    }
}
