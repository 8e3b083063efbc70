import QtQuick
import MorQi

// The babysitter's place on the sand between the shrimp and the garden eels' corner, and the letter
// that the thief leaves at the back of the sand.
Item {
    width: 1080
    height: 1920

    // Her height is the one that she walks in at.
    Node { objectName: "BabySitterPosition_after"; localX: 112; localY: -460.8 }
    // The rules move her to her place's world numbers as local ones, which end a pixel or so from her
    // parent's centre, so her parent stands where she should end up.
    Node {
        localX: 112
        localY: -460.8

        // Four fifths of her drawing's size, so that she fits between the shrimp and the eels.
        BabysitterRig { objectName: "YadikashiObj"; visible: false; localX: 0; localY: 0; scaleX: 0.8; scaleY: 0.8 }
    }

    Picture {
        objectName: "Yokokujyo"
        visible: false
        art: "babysitter/letter"
        localX: 110
        localY: -92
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
