import QtQuick
import MorQi

// The babysitter, a hermit crab with a nursery in her turban shell. She faces right.
Rig {
    id: sitter

    // The rules start a gesture by setting one of these; she clears it when the gesture is over.
    property bool entry: false
    property bool returning: false

    // Seconds into the gesture. The baby goes in at 3.4 of the first and comes out at 3 of the second.
    readonly property real seconds: entry || returning ? clock.time - clock.gestureStart : 0
    readonly property real handover: entry ? 3.4 : 3
    readonly property real waving: entry ? during(0.3, 2.8) : during(3.4, 6.5)
    readonly property real doting: entry ? during(3.6, 5.5) : during(0.2, 2.2)
    // The curtain hides the moment at which the baby changes places.
    readonly property real curtain: Math.max(cover.amount, during(handover - 0.6, handover + 0.3))
    // Her legs follow the ground that she covers, so they stop when she does.
    readonly property real stride: Math.sin(localX / 13)
    readonly property int nursery: [cradle, bottle, blocks, bath].findIndex(scene => scene.on) // qmllint disable type

    // 1 between two moments of the gesture, with a short ramp at each end.
    function during(start: real, end: real): real {
        return Math.max(0, Math.min(1, (seconds - start) / 0.3, (end + 0.3 - seconds) / 0.3));
    }

    component Part: Picture {
        width: 640
        height: 600
    }
    component Worn: Part {
        required property Param by

        visible: by.on
        opacity: by.amount
    }

    width: 640
    height: 600
    onEntryChanged: if (entry) { returning = false; clock.gestureStart = clock.time; }
    onReturningChanged: if (returning) { entry = false; clock.gestureStart = clock.time; }
    onVisibleChanged: if (!visible) entry = returning = false

    Param { id: cradle; name: "baby1" }
    Param { id: bottle; name: "baby2" }
    Param { id: blocks; name: "baby3" }
    Param { id: bath; name: "baby4" }
    Param { id: nanny; name: "item0" }
    Param { id: washday; name: "item1" }
    Param { id: thief; name: "item2" }
    Param { id: thiefMark; name: "yadokatsu" }
    Param { id: pants; name: "panntsu1" }
    Param { id: bundle; name: "panntsu_karakusa" }
    Param { id: cover; name: "kabuseru" }
    Param { id: pale; name: "albino" }
    Param { id: dark; name: "melanin" }
    Param { id: asleep; name: "eye" }

    Beat {
        id: clock

        property real gestureStart: 0

        rate: sitter.entry || sitter.returning ? 30 : 10
        onTimeChanged: if (time - gestureStart > 7) sitter.entry = sitter.returning = false
    }

    Loader {
        // She is set down at the tank's very edge, so there she is drawn further out, wholly out of sight.
        x: 0.55 * Math.min(0, sitter.localX)
        y: -180
        active: sitter.visible

        sourceComponent: Item {
            Part { art: "babysitter/crab#shadow" }
            Part { art: "babysitter/crab#far-legs"; x: -11 * sitter.stride; y: Math.min(0, 9 * sitter.stride) }

            Item {
                y: -4 * Math.abs(sitter.stride)

                Worn { by: bundle; art: "babysitter/outfits#bundle" }
                Worn { by: pants; art: "babysitter/outfits#pants" }
                Part { art: "babysitter/crab#shell" }
                Part { art: "babysitter/nursery#room" + Math.max(0, sitter.nursery) }
                CreatureFigure {
                    x: 188
                    y: 234 + Math.round(3 * Math.sin(clock.time * 1.6))
                    width: 150
                    height: 100
                    visible: sitter.nursery >= 0
                    baby: true
                    albino: pale.on
                    melanin: dark.on
                    face: asleep.on ? "asleep" : sitter.nursery < 2 ? "calm" : "happy"
                }
                Part { art: "babysitter/nursery#things" + Math.max(0, sitter.nursery) }
                Part {
                    art: "babysitter/crab#curtain"
                    visible: sitter.curtain > 0
                    transform: Scale { origin.y: 196; yScale: sitter.curtain }
                }
                Part { art: "babysitter/crab#window" }
                Worn { by: thiefMark; art: "babysitter/outfits#mark" }
                Part {
                    art: "babysitter/crab#far-claw"
                    transform: Rotation { origin.x: 520; origin.y: 462; angle: sitter.waving * (14 * Math.sin(clock.time * 9) - 14) }
                }
                Part { art: "babysitter/crab#body" }
                Part { art: sitter.doting > 0 || clock.time % 4.5 > 4.3 ? "babysitter/crab#smiling" : "babysitter/crab#watching" }
                Worn { by: nanny; art: "babysitter/outfits#nanny" }
                Worn { by: washday; art: "babysitter/outfits#washday" }
                Worn { by: thief; art: "babysitter/outfits#thief" }
            }

            Part { art: "babysitter/crab#near-legs"; x: 11 * sitter.stride; y: Math.min(0, -9 * sitter.stride) }
            Part {
                art: "babysitter/crab#near-claw"
                transform: Rotation { origin.x: 396; origin.y: 462; angle: -16 * sitter.curtain }
            }
            Part { art: "babysitter/crab#hearts"; y: -20 * sitter.doting; opacity: sitter.doting; visible: sitter.doting > 0 }
        }
    }
}
