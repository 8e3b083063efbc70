import QtQuick
import MorQi

// The creature's haunts. It swims between the two ends, below the side buttons and above the sand.
Item {
    width: 1080
    height: 1920

    Node { objectName: "playerPosition"; localX: 0; localY: 0 }
    Node { objectName: "MovePosition_left0"; localX: -190; localY: -50 }
    Node { objectName: "MovePosition_right0"; localX: 190; localY: -100 }
    // Where it comes back from after an enemy: out of sight even at its largest.
    Node { objectName: "MovePosition_right3"; localX: 1500; localY: 0 }
    // Where a pale or dark creature is found when the game opens.
    Node { objectName: "Albino_StartPosition"; localX: 0; localY: 160 }
}
