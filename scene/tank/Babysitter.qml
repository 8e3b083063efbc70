import QtQuick
import MorQi

// The babysitter's place on the sand, right of the shrimp's, and the letter that the thief leaves there.
Item {
    width: 1080
    height: 1920

    Node { objectName: "BabySitterPosition_after"; localX: 220; localY: -460.8 }
    // She walks in to the local x that is the number of her place's world x, which is a pixel or so from
    // this node's centre, so the node stands at her place.
    Node {
        localX: 220
        localY: -460.8

        BabysitterRig { objectName: "YadikashiObj"; visible: false; localX: 0; localY: 0 }
    }

    Picture {
        objectName: "Yokokujyo"
        visible: false
        art: "babysitter/letter"
        localX: 220
        localY: -330
        width: 560
        height: 480

        Item {
            anchors.fill: parent
            rotation: -4

            Label { x: 110; y: 66; width: 340; height: 60; size: 46; color: Theme.coralShade; text: Words.of("thief.title") }
            Label { x: 66; y: 140; width: 428; height: 140; size: 34; lineHeight: [1.12, 1.16, 1.16, 1][Words.language]; text: Words.of("thief.letter") }
            Label { x: 70; y: 296; width: 310; height: 44; size: 28; color: Theme.inkSoft; text: Words.of("thief.signature") }
        }
    }
}
