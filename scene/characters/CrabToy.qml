import QtQuick
import MorQi

// A wind-up toy crab: 0 is red tin, 1 a blue fiddler, 2 a yellow one with maracas.
Node {
    id: crab

    property int kind: 0

    readonly property string drawing: "toys/crab" + kind
    // Each spring runs at its own pace, so that three crabs never march in step.
    readonly property real step: Math.sin(spring.time * (13 + 2 * kind))

    component Part: Picture {
        width: 170
        height: 150
    }

    width: 170
    height: 150

    Beat { id: spring; rate: 15 }

    Part {
        art: crab.drawing + "#key"
        // Seen from the front, a turning key narrows and widens.
        transform: Scale { origin.x: 85; xScale: 0.35 + 0.65 * Math.abs(Math.cos(spring.time * 3)) }
    }
    Part { art: crab.drawing + "#legs-a"; x: 3 * crab.step; y: Math.min(0, 6 * crab.step) }
    Part { art: crab.drawing + "#legs-b"; x: -3 * crab.step; y: Math.min(0, -6 * crab.step) }
    Part { art: crab.drawing + "#claws"; y: 2 * crab.step }
    Part { art: crab.drawing + "#body" }
}
