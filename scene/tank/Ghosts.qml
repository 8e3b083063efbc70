import QtQuick
import MorQi

// Where the ghosts drift, in front of the dark of lights-out. They start anywhere in this band, and may
// stray 300 pixels above or below it. Its holder places it 500 pixels down the tank.
Node {
    objectName: "GhostParent"
    width: 1080
    height: 780
    opacity: 0.88

    Node { objectName: "movePosition_left"; localX: -540; localY: 0 }
    Node { objectName: "movePosition_right"; localX: 540; localY: 0 }

    Item {
        property Component blueprint: Node {
            Picture { objectName: "obakeImage"; localX: 0; localY: 0; width: 400; height: 200; opacity: 0 }
        }

        objectName: "GhostPrefab"
    }
}
