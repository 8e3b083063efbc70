import QtQuick
import MorQi

// The toys on the sand, and the points that the rules move them between. They come in from above the screen.
Item {
    // Each crab has a lane of its own, so that all three can be seen.
    component Lane: Item {
        id: lane

        property int kind
        property real depth
        property real reach
        // Where it waits beside the food.
        property real seat

        anchors.fill: parent

        Node { objectName: "ToyStartPoint" + lane.kind; localX: 260; localY: 1060 }
        Node { objectName: "ToyEndPoint" + lane.kind; localX: 120; localY: lane.depth }
        Node { objectName: "kaniMovePosition_left" + lane.kind; localX: -lane.reach; localY: lane.depth }
        Node { objectName: "kaniMovePosition_right" + lane.kind; localX: lane.reach; localY: lane.depth }
        Node { objectName: "kaniRicePoint" + lane.kind; localX: lane.seat; localY: lane.depth }
        CrabToy { objectName: "KaniObjList" + lane.kind; kind: lane.kind; visible: false; localX: 260; localY: 1060 }
    }

    width: 1080
    height: 1920

    // The plush toy sits in the corner left of the shrimp, and drops straight down into it.
    Node { objectName: "NuiStartPoint"; localX: -442; localY: 1120 }
    Node { objectName: "NuiEndPoint"; localX: -442; localY: -490 }
    Picture { objectName: "NuiObj"; visible: false; localX: -442; localY: 1120; width: 200; height: 200 }

    Lane { kind: 0; depth: -460; reach: 340; seat: -160 }
    Lane { kind: 1; depth: -492; reach: 390; seat: 160 }
    Lane { kind: 2; depth: -524; reach: 440; seat: -40 }
}
