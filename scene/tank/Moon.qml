import QtQuick
import MorQi

// The moon in its phases. The covers are painted in the night water's colour, so it has to hang directly
// on the flat water, behind all scenery. Each disc's own picture holds only the craters and the glow, and
// lies over the shapes that make the phase.
Item {
    id: moon

    readonly property color nightWater: Tables.of("BackGroundData").AquariumList[0].WaterColor_Night

    component Disc: Picture {
        property color color: "#fdf0c0"

        art: "tank/moon-disc"
        recolor: ({ "#fdf0c0": color })
        width: 180
        height: 180
    }

    // A window on one half of a disc.
    component Half: Item {
        width: 90
        height: 180
        clip: true
    }

    component Phase: Item {
        x: 60
        y: 60
        z: -1
    }

    objectName: "moonAllObj"
    width: 300
    height: 300
    visible: false

    // Up to half: a lit disc, less one half, less an oval. What is left is the crescent.
    Picture {
        objectName: "moonObj"
        art: "tank/moon"
        anchors.fill: parent

        Phase {
            Disc { scale: 0.98 }
            Half {
                objectName: "halfMoonObj_left"
                Disc { objectName: "CoverLeft_MoonImage"; color: moon.nightWater }
            }
            Half {
                objectName: "halfMoonObj_right"
                x: 90
                visible: false
                Disc { objectName: "CoverRight_MoonImage"; x: -90; color: moon.nightWater }
            }
            Node {
                objectName: "moonObj_cover"
                width: 180
                height: 180
                scaleX: 0.5
                Disc { objectName: "CoverAll_MoonImage"; color: moon.nightWater }
            }
        }
    }

    // Above half: a dark disc, whose covers uncover. One lit half and a lit oval make the gibbous moon.
    Picture {
        objectName: "unmask_moonObj"
        art: "tank/moon"
        anchors.fill: parent
        visible: false

        Phase {
            Disc { objectName: "UnmaskAll_MoonImage"; color: moon.nightWater }
            Half {
                objectName: "unmask_halfMoonObj_left"
                Disc {}
            }
            Half {
                objectName: "unmask_halfMoonObj_right"
                x: 90
                Disc { x: -90 }
            }
            Disc { objectName: "unmask_moonObj_cover" }
        }
    }

    Picture { objectName: "fullMoonObj"; art: "tank/moon-face"; anchors.fill: parent; visible: false }
}
