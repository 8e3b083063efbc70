import QtQuick
import MorQi

// The ghosts drift in front of the dark of lights-out, from one edge of the tank to the other.
Item {
    width: 1080
    height: 1920

    // The band of their start points, a ten by ten grid from its lower left corner to nine tenths of the way
    // across and up. It is the open water between the header and the tabs. The side buttons stand at the top
    // of it, so the columns keep to the water between them: the first stands a little more than half a ghost
    // right of the left buttons, and the last as far left of the right ones. The rows take all the height
    // that is left once a ghost may stray 200 pixels up or down over its crossings: the top one stands 466
    // pixels down the canvas and the bottom one 1312, so that rows next to each other overlap by little.
    Node {
        objectName: "GhostParent"
        x: 300
        y: 1312 - height
        width: 480 / 0.9
        height: 846 / 0.9
        opacity: 0.88

        Item {
            property Component blueprint: Node {
                // Little ghosts: eleven twentieths of their drawing's size, so that ten can be told apart as
                // they pass each other, with the face still clear at a phone's size.
                Picture { objectName: "obakeImage"; localX: 0; localY: 0; width: 220; height: 110; opacity: 0 }
            }

            objectName: "GhostPrefab"
        }
    }

    // They swim to the very edges of the tank; only the x of these counts.
    Node { objectName: "movePosition_left"; localX: -540; localY: 0 }
    Node { objectName: "movePosition_right"; localX: 540; localY: 0 }
}
