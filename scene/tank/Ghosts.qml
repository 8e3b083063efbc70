import QtQuick
import MorQi

// The ghosts drift in front of the dark of lights-out, from one edge of the tank to the other.
Item {
    width: 1080
    height: 1920

    // The band of their start points, a ten by ten grid from its lower left corner to nine tenths of the way
    // across and up. It is the open water between the header and the tabs, kept so far from the side buttons
    // that a ghost starts clear of them: its first column stands a little more than half a ghost right of the
    // left buttons, and its last as far left of the right ones. Its top row stands 500 pixels down the canvas
    // and its bottom row 1290, so that the 200 pixels that a ghost usually strays up or down keep it in the
    // water.
    Node {
        objectName: "GhostParent"
        x: 332
        y: 1290 - height
        width: 416 / 0.9
        height: 790 / 0.9
        opacity: 0.88

        Item {
            property Component blueprint: Node {
                // Little ghosts: three quarters of their drawing's size, so that ten can be told apart.
                Picture { objectName: "obakeImage"; localX: 0; localY: 0; width: 300; height: 150; opacity: 0 }
            }

            objectName: "GhostPrefab"
        }
    }

    // They swim to the very edges of the tank; only the x of these counts.
    Node { objectName: "movePosition_left"; localX: -540; localY: 0 }
    Node { objectName: "movePosition_right"; localX: 540; localY: 0 }
}
