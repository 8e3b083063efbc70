import QtQuick
import MorQi

// One side of the creature's face: the eye, its brow and its cheek. Everything is drawn for the near side.
Item {
    id: side

    required property var rig
    property bool far: false
    // Below 1 while the side is seen at a slant.
    property real breadth: 1
    // Both eyes catch the light from the same quarter, so these are never mirrored.
    readonly property bool glossy: ["open", "scared", "glare"].includes(rig.eyeShape)

    transform: Scale { xScale: side.far ? -side.breadth : side.breadth }

    CreaturePart {
        art: "creature/marks#" + side.rig.eyeMark
        visible: side.rig.eyeMark !== ""
    }
    CreaturePart {
        art: "creature/marks#" + side.rig.cheekShape
        recolor: side.rig.colours
        at.x: side.far ? 8 * (side.rig.turn - 1) : 0
        visible: side.rig.eyeMark === ""
        // A drawn cheek line would leave the outline on the far side.
        opacity: side.far && side.rig.cheekShape !== "cheek" ? side.rig.turn : 1
    }
    CreaturePart {
        art: "creature/eyes#" + side.rig.eyeShape
        recolor: side.rig.colours
        scaleX: side.far && side.glossy ? -1 : 1
    }
    CreaturePart {
        art: "creature/marks#" + side.rig.browShape
        recolor: side.rig.colours
        visible: side.rig.browShape !== ""
    }
}
