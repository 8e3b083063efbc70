import QtQuick
import MorQi

// The three garden eels of the security service. Each rises from its burrow by its own parameter.
Rig {
    id: guards

    component Eel: Item {
        id: eel

        property alias name: standing.name
        property alias on: standing.on
        property real phase

        width: 120
        height: 330
        visible: standing.on
        opacity: Math.min(1, standing.amount * 8)

        Param { id: standing }
        Wave { id: sway; axis: Qt.Vertical; from: 310; to: 0; amplitude: 11; cycles: 0.6; phase: eel.phase }

        Picture { art: "toys/burrow#hole"; x: 7; y: 280; width: 120; height: 50 }
        // Cut off at the burrow's mouth, with room for the sway on either side.
        Item {
            x: -15
            width: 150
            height: 308
            clip: true

            Picture { art: "toys/eels#" + eel.name; x: 15; y: 300 * (1 - standing.amount); width: 120; height: 320; wave: sway }
        }
        Picture { art: "toys/burrow#lip"; x: 7; y: 280; width: 120; height: 50 }
    }

    // How far the outer two stand from the one in the middle, as a share of their distance as drawn.
    property real spread: 1

    width: 300
    height: 340

    Beat { id: current; rate: 10; running: spotted.on || banded.on || striped.on }

    Eel { id: spotted; name: "chin"; x: 88; y: -4; phase: current.time * 1.3 }
    Eel { id: banded; name: "nishiki"; x: 88 - 92 * guards.spread; y: 10; phase: current.time * 1.5 + 1 }
    Eel { id: striped; name: "zebura"; x: 88 + 88 * guards.spread; y: 8; phase: current.time * 1.1 + 2 }
}
