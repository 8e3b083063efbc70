import QtQuick
import MorQi

// The cleaner shrimp at its patch of sand, and the lobster who sometimes comes first.
Item {
    width: 1080
    height: 1920

    // Both enter here, high enough for the lobster's tail to be out of sight.
    Node { objectName: "ebiPosition_before"; localX: -220; localY: 1280 }
    Node { objectName: "iseEbiPosition_after"; localX: -220; localY: 320 }
    Node { objectName: "IseEbiPosition"; localX: -220; localY: 1400 }

    // The shrimp's arrival ends at this node's centre.
    Node {
        localX: -220
        localY: -465

        ShrimpRig {
            objectName: "ebiObject"
            visible: false
            localX: 0
            localY: 0
            // It leaves by rising 1000 pixels, which alone would leave it hanging under the surface.
            lift: 0.6 * Math.max(0, localY)
        }
    }

    // He only ever moves up and down from the entrance. He hangs to one side of it, clear of the buttons.
    LobsterRig { objectName: "iseEbiObject"; visible: false; localX: -220; localY: 1280; aside: 200 }
}
