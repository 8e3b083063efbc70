import QtQuick
import MorQi

// A cleaner shrimp, scrubbing the sand with whatever its kind carries.
Rig {
    id: shrimp

    // The kind's drawing, "shrimp/0" to "shrimp/6".
    property string texture: "shrimp/0"
    // How briskly it works: 1 is the common shrimp's pace.
    property real speed: 1
    // Pixels by which it is drawn above its place.
    property real lift: 0

    // The lobster's still is one piece, with no limbs to move.
    readonly property bool jointed: texture !== "shrimp/5"
    readonly property real stroke: Math.sin(work.time * 6)

    component Part: Picture {
        width: 280
        height: 260
    }

    width: 280
    height: 260

    Param { id: brawn; name: "size" }
    Param { id: showtime; name: "show" }
    Param { id: glitter; name: "kirakira" }
    Beat { id: work; rate: 12; speed: shrimp.speed }

    Item {
        y: -shrimp.lift
        width: shrimp.width
        height: shrimp.height
        scale: 1 + 0.3 * brawn.amount
        transformOrigin: Item.Bottom

        Part { art: "shrimp/effects#limelight"; visible: showtime.on; opacity: showtime.amount }
        Part {
            art: shrimp.texture + "#feelers"
            visible: shrimp.jointed
            transform: Rotation { origin.x: 206; origin.y: 92; angle: 5 * Math.sin(work.time * 3.7) }
        }
        Part { art: shrimp.texture + "#far-legs"; visible: shrimp.jointed; x: 4 * shrimp.stroke; y: Math.min(0, 5 * shrimp.stroke) }
        Part { art: shrimp.texture + "#near-legs"; visible: shrimp.jointed; x: -4 * shrimp.stroke; y: Math.min(0, -5 * shrimp.stroke) }
        Part { art: shrimp.texture + "#body" }
        Part {
            art: shrimp.texture + "#tool"
            visible: shrimp.jointed
            transform: Rotation { origin.x: 166; origin.y: 153; angle: 8 * shrimp.stroke - 3 }
        }
        Part {
            readonly property real risen: work.time * 0.6 % 1

            art: "shrimp/effects#suds"
            y: 20 - 60 * risen
            opacity: 1 - risen
        }
        Part {
            readonly property real fallen: work.time * 0.25 % 1

            art: "shrimp/effects#confetti"
            visible: showtime.on
            y: 40 * fallen - 20
            opacity: showtime.amount * Math.min(1, 4 * (1 - fallen))
        }
        Part {
            art: work.time % 2 < 1 ? "shrimp/effects#glints-a" : "shrimp/effects#glints-b"
            visible: glitter.on
            opacity: glitter.amount * (0.6 + 0.4 * Math.abs(Math.sin(work.time * Math.PI)))
        }
    }
}
