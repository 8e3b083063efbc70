import QtQuick
import QtQuick.Shapes
import MorQi

// The iris wipe: darkness with a round hole whose size is the scale of "unmask".
Item {
    id: iris

    readonly property real radius: unmask.width / 2 * Math.abs(unmask.scaleX)

    objectName: "unmaskObj"
    visible: false
    width: 1080
    height: 1920

    MouseArea { anchors.fill: parent }
    Node { id: unmask; objectName: "unmask"; localX: 0; localY: 0; width: 440; height: 440; scaleX: 15; scaleY: 15 }
    Item {
        anchors.fill: parent
        clip: true

        Shape {
            anchors.fill: parent

            ShapePath {
                fillColor: Theme.indigoDeep
                strokeColor: "transparent"

                // The darkness reaches past the widest hole, so that the two never cross.
                PathAngleArc { centerX: iris.width / 2; centerY: iris.height / 2; radiusX: 4000; radiusY: 4000; sweepAngle: 360 }
                PathAngleArc { centerX: iris.width / 2; centerY: iris.height / 2; radiusX: iris.radius; radiusY: iris.radius; sweepAngle: 360 }
            }
        }
    }
}
