import QtQuick
import MorQi

// The MorQi that acts in the bulletins. Its position is that of the middle of its body.
Item {
    property alias pose: rig.pose
    property bool facesRight: false
    property real size: 0.8

    AdultRig {
        id: rig
        localX: 0
        localY: 0
        drawnAt: 1
        dressed: false
        scaleX: (parent.facesRight ? -1 : 1) * parent.size
        scaleY: parent.size
    }
}
