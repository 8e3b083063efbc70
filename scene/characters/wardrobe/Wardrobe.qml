import QtQuick
import MorQi

// A rig's costumes: a parameter for each, and pictures only for those that are on. It fills the rig's frame.
Item {
    id: wardrobe

    required property CreatureRig rig
    // The parameters that have a drawing. Where several are on, a later one lies over an earlier one.
    required property var parameters
    // Where the rigid groups `back` and `tail` are fixed to the bending body.
    required property real backX
    required property real tailRootX

    // The parameters that are on, by name.
    property var worn: ({})
    readonly property var layers: {
        const names = parameters.filter(name => name in worn);
        return [].concat(...names.map(name => Costumes.layersOf(rig.stage, name, names)
            .map(layer => ({ art: layer.art, group: layer.group, shownBy: name }))));
    }

    function setWorn(parameter: Param) {
        const now = Object.assign({}, worn);
        if (parameter.on)
            now[parameter.name] = parameter;
        else
            delete now[parameter.name];
        worn = now;
    }

    function slide(x: real, y: real, stretch: real): matrix4x4 {
        return Qt.matrix4x4(stretch, 0, 0, x, 0, 1, 0, y, 0, 0, 1, 0, 0, 0, 0, 1);
    }

    function riding(x: real): matrix4x4 {
        // Reading these makes the caller's binding follow the wave.
        const moving = [rig.wave.phase, rig.wave.curl];
        return slide(0, rig.wave.shiftAt(x), 1);
    }

    // How a group has moved from where it is drawn.
    function motionOf(group: string): matrix4x4 {
        switch (group) {
        case "back":
            return riding(backX);
        case "tail":
            return riding(tailRootX);
        case "eyes": {
            const near = rig.nearEyePath[0];
            const stretch = (rig.nearEye.x - rig.farEye.x) / (near.x - rig.farEyePath[0].x);
            return slide(rig.nearEye.x - near.x * stretch, rig.nearEye.y - near.y, stretch);
        }
        case "face":
            return slide(rig.mouth.x - rig.mouthPath[0].x, rig.mouth.y - rig.mouthPath[0].y, 1);
        default:
            return slide(0, 0, 1);
        }
    }

    Instantiator {
        model: wardrobe.parameters

        Param {
            required property string modelData

            name: modelData
            onOnChanged: wardrobe.setWorn(this)
        }
    }

    Instantiator {
        model: wardrobe.layers

        CreatureLayer {
            id: piece

            required property var modelData
            readonly property string group: modelData.group

            parent: group === "behind" ? wardrobe.rig.behind : group === "body" ? wardrobe.rig.overBody : wardrobe
            art: modelData.art
            shownBy: wardrobe.worn[modelData.shownBy] ?? null
            recolor: wardrobe.rig.colours
            wave: ["behind", "body", "front"].includes(group) ? wardrobe.rig.wave : null // qmllint disable type
            transform: [
                Matrix4x4 { matrix: wardrobe.motionOf(piece.group) },
                Rotation {
                    origin { x: wardrobe.rig.finRoot.x; y: wardrobe.rig.finRoot.y }
                    angle: piece.group === "fin" ? wardrobe.rig.finAngle : 0
                }
            ]
        }
    }
}
