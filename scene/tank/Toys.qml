import QtQuick
import MorQi

// The toys on the sand, and the points that the rules move them between. They come in from above the screen.
Item {
    // Each crab has a lane of its own, so that all three can be seen.
    component Lane: Item {
        id: lane

        property int kind
        property real depth
        // How far left and right of the middle it walks before it turns.
        property real leftEnd
        property real rightEnd
        // Where it waits beside the food, along the sand and in a row that need not be its lane's.
        property real seat
        property real seatDepth

        anchors.fill: parent

        Node { objectName: "ToyStartPoint" + lane.kind; localX: 260; localY: 1060 }
        Node { objectName: "ToyEndPoint" + lane.kind; localX: 120; localY: lane.depth }
        Node { objectName: "kaniMovePosition_left" + lane.kind; localX: -lane.leftEnd; localY: lane.depth }
        Node { objectName: "kaniMovePosition_right" + lane.kind; localX: lane.rightEnd; localY: lane.depth }
        Node { objectName: "kaniRicePoint" + lane.kind; localX: lane.seat; localY: lane.seatDepth }
        // Smaller than drawn, so that the three fit between the food and the garden eels' corner.
        CrabToy { objectName: "KaniObjList" + lane.kind; kind: lane.kind; visible: false; localX: 260; localY: 1060; scaleX: 0.75; scaleY: 0.75 }
    }

    width: 1080
    height: 1920

    // The plush toy sits at the front of the sand right of the food, in front of the visiting friend, and drops
    // straight down there.
    Node { objectName: "NuiStartPoint"; localX: 205; localY: 1120 }
    Node { objectName: "NuiEndPoint"; localX: 205; localY: -505 }
    Picture { objectName: "NuiObj"; visible: false; localX: 205; localY: 1120; width: 210; height: 210 }

    // The crabs wait right of the food, where the creature comes down to it: the shrimp works left of it, the
    // friend stands behind, and the garden eels keep the corner on the right. Two wait side by side at the back
    // of the sand and the third between them at the front, so that all three fit and none hides another. They
    // walk far to the left, but turn before the eels' corner on the right, since the eels may keep watch there
    // through every visit; each turns at a place of its own, so that they do not bunch up there.
    Lane { kind: 0; depth: -460; leftEnd: 340; rightEnd: 200; seat: 158; seatDepth: -422 }
    Lane { kind: 1; depth: -492; leftEnd: 390; rightEnd: 240; seat: 220; seatDepth: -544 }
    Lane { kind: 2; depth: -524; leftEnd: 440; rightEnd: 280; seat: 282; seatDepth: -426 }
}
