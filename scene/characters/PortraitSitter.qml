import QtQuick
import MorQi

// One creature holding still in a portrait.
Node {
    id: sitter

    // `x` and `y` place the centre of its frame; `scale`, `tilt` and `mirrored` turn it about that point.
    // It is an `egg` of that stage, a figure with a `face`, or a rig with the parameters of `pose` shown.
    // It is grown unless `baby` is set.
    required property var part
    // "albino" or "melanin"; anything else is the usual colouring.
    required property string colouring

    readonly property bool baby: part.baby ?? false
    readonly property var pose: {
        const shown = {};
        for (const name of part.pose ?? [])
            shown[name] = 30;
        if (colouring === "albino" || colouring === "melanin")
            shown[colouring] = 30;
        return shown;
    }

    x: part.x
    y: part.y
    rotation: part.tilt ?? 0

    Node {
        scaleX: sitter.part.mirrored ? -sitter.part.scale : sitter.part.scale
        scaleY: sitter.part.scale

        Loader {
            anchors.centerIn: parent
            sourceComponent: "egg" in sitter.part ? egg : sitter.part.face ? figure : sitter.baby ? babyRig : adultRig
        }
    }

    Component { id: egg; Egg { stage: sitter.part.egg } }
    Component { id: babyRig; BabyRig { alive: false; dressed: false; pose: sitter.pose } }
    Component { id: adultRig; AdultRig { alive: false; dressed: false; pose: sitter.pose } }
    Component {
        id: figure

        Item {
            CreatureFigure {
                // A figure is centred on its drawing, and a rig on its frame.
                localX: baby ? 45 : 85
                localY: baby ? 6 : 0
                baby: sitter.baby
                albino: sitter.colouring === "albino"
                melanin: sitter.colouring === "melanin"
                face: sitter.part.face
            }
        }
    }
}
