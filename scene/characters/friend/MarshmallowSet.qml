import QtQuick
import MorQi

// The bonfire. The marshmallow's colour and the friend's face tell the player when to stop the roasting.
Item {
    id: set

    property real time
    property real blaze
    property bool attended
    property real arrived
    property real turned
    property real offered
    // 0 is raw, 0.5 golden and 1 burnt.
    property real roast
    property real eaten

    readonly property real browning: Math.min(1, 2 * roast)
    readonly property real charring: Math.max(0, 2 * roast - 1)

    component Sweet: Picture {
        anchors.fill: parent
        visible: opacity > 0
    }

    SetPart { art: "hospitality/camp#camp" }
    SetPart { art: "hospitality/camp#glow"; opacity: set.blaze; visible: set.blaze > 0 }
    Item {
        visible: set.blaze > 0
        transform: Scale { origin.x: 500; origin.y: 390; xScale: set.blaze; yScale: set.blaze }

        Wave { id: flicker; axis: Qt.Vertical; from: 390; to: 220; amplitude: 9; cycles: 0.9; phase: set.time * 7 }
        SetPart { art: "hospitality/camp#flames"; wave: flicker }
    }
    SetPart { art: "hospitality/camp#logs" }
    Friend {
        // He steps up to the fire as he turns, so that the skewer stays clear of the side buttons.
        place: 60 + 70 * set.turned
        time: set.time
        arrived: set.attended ? set.arrived : 0
        turned: set.turned
        outfit: "scarf"
        face: set.charring > 0 ? "aghast" : set.roast > 0.3 || set.eaten > 0 ? "merry" : set.turned > 0 ? "glum" : "calm"
        nearArm: 65 - 55 * set.offered + 20 * stride

        Picture {
            art: "hospitality/skewer"
            x: -20
            y: -12
            width: 310
            height: 24
            visible: set.offered > 0
            transform: [
                Scale { origin.x: 20; origin.y: 12; xScale: set.offered; yScale: xScale },
                Rotation { origin.x: 20; origin.y: 12; angle: -20 }
            ]

            Item {
                x: 180
                y: -88
                width: 160
                height: 200
                scale: 1 - set.eaten

                Sweet { art: "hospitality/marshmallow#raw" }
                Sweet { art: "hospitality/marshmallow#golden"; opacity: set.browning }
                Sweet { art: "hospitality/marshmallow#burnt"; opacity: set.charring }
                Sweet { art: "hospitality/marshmallow#twinkle"; opacity: set.charring > 0 ? 0 : set.browning ** 3 }
            }
        }
    }
}
