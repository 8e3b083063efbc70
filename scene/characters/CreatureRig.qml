import QtQuick
import MorQi

// What the baby and the adult share: the swimming body, the face and the common conditions. It faces left.
// Children are laid over the body and its costume, and swell and shrink with them.
Rig {
    id: rig

    // False holds a still pose that costs nothing from frame to frame.
    property bool alive: true
    // False leaves the wardrobe, and its parameters, unbuilt.
    property bool dressed: true
    // Its width as it swings round: -1 still facing the old way, 1 once it has turned.
    property real swing: 1

    // The build of this stage of life. Points are in the frame; see docs/ART.md.
    required property string stage
    required property rect bodyBounds
    required property real neckX
    required property real tailTipX
    required property point finRoot
    // Each of these is a pair of points: looking ahead, and looking at the viewer.
    required property var nearEyePath
    required property var farEyePath
    required property var mouthPath
    required property var pearlPath
    property real farEyeSlant: 0.62
    property real trimScale: 1
    property real strokeRate: 1
    property Component wardrobe

    // Looks that only one stage has. They give way to the shared faces where both apply.
    property bool glaring: false
    property bool tipsy: false
    property string eyeMark: ""
    property bool mirrored: false
    // How far the mouth is let down, to show under a moustache.
    property real mouthDrop: 0

    default property alias overlays: overlays.data
    // The places where costumes and skin conditions go, from back to front.
    readonly property alias behind: behind
    readonly property alias skin: skin
    readonly property alias overBody: overBody
    readonly property alias wave: swim

    readonly property var colours: CreatureLook.colours(albino.on, melanin.on)
    // 0 looking ahead, 1 looking at the viewer, eased at both ends.
    readonly property real turn: (1 - Math.cos(Math.PI * facing.amount)) / 2
    readonly property point nearEye: turned(nearEyePath)
    readonly property point farEye: turned(farEyePath)
    readonly property point mouth: turned(mouthPath)
    readonly property real farEyeBreadth: farEyeSlant + (1 - farEyeSlant) * turn
    // A giant is dear to paint, so it swims more slowly, in fewer steps, and breathes by its lantern alone.
    readonly property bool huge: scaleY > 2.2 * drawnAt
    readonly property real tailLength: tailTipX - neckX
    readonly property real time: alive ? clock.time : 0

    readonly property bool blinking: time % 4.3 > 4.16 || time % 12.9 > 12.45 && time % 12.9 < 12.57
    readonly property real breath: Math.sin(time * 1.7)
    readonly property real finAngle: 16 * Math.sin(time * 5.4 * strokeRate) - 30 * surprise.amount + 20 * gaunt.amount

    readonly property string eyeShape: {
        if (shut.on) {
            if (disgust.on)
                return "squeezed";
            return nostrils.on ? "happy" : frown.on ? "tight" : gaunt.on ? "hollow" : "shut";
        }
        if (glaring)
            return "glare";
        if (surprise.on)
            return "wide";
        return blinking ? "shut" : disgust.on || tipsy ? "lidded" : "open";
    }
    readonly property string mouthShape: {
        if (disgust.on)
            return "retching";
        if (frown.on)
            return "pout";
        if (nostrils.on)
            return "delighted";
        if (creases.on)
            return "wobbly";
        if (gaunt.on)
            return "gaping";
        if (surprise.on)
            return "round";
        return shut.on ? "dozing" : glaring || tipsy ? "delighted" : "smile";
    }
    readonly property string browShape: frown.on ? "frown" : creases.on && eyeShape === "shut" ? "worry" : ""
    readonly property string cheekShape: {
        if (gaunt.on)
            return "hollowCheek";
        return tipsy ? "tipsyCheek" : fat.on ? "fullCheek" : "cheek";
    }

    function turned(path: var): point {
        return Qt.point(path[0].x + (path[1].x - path[0].x) * turn, path[0].y + (path[1].y - path[0].y) * turn);
    }

    // Not through the default property, which belongs to the types built on this one.
    data: [
        Param { id: facing; name: "kottiminna" },
        Param { id: nostrils; name: "hanaana" },
        Param { id: frown; name: "siwa" },
        Param { id: disgust; name: "iyanakao" },
        Param { id: surprise; name: "bikkuri" },
        Param { id: shut; name: "eyes"; momentary: true },
        Param { id: gaunt; name: "gessori" },
        Param { id: fat; name: "odebu" },
        Param { id: fever; name: "red_kage" },
        Param { id: chill; name: "blue_kage" },
        Param { id: creases; name: "yoko_shiwa" },
        Param { id: crumbs; name: "tabe_off_on" },
        Param { id: albino; name: "albino" },
        Param { id: melanin; name: "melanin" },

        Beat { id: clock; running: rig.alive; rate: rig.huge ? 30 : 60; speed: (shut.on ? 0.45 : 1) * (rig.huge ? 0.7 : 1) },
        Wave {
            id: swim
            axis: Qt.Horizontal
            from: rig.neckX
            to: rig.tailTipX
            amplitude: rig.alive ? rig.tailLength * 0.11 : 0
            cycles: 0.7
            phase: rig.time * 3.6 * rig.strokeRate
            // The tail lifts as it looks round, and droops when it is starved.
            curl: rig.tailLength * (0.2 * gaunt.amount - 0.1 * rig.turn)
        },

        Node {
            anchors.fill: parent
            // It is plump, so even head-on it keeps some of its width.
            scaleX: (1 + 0.14 * fat.amount - 0.03 * gaunt.amount) * (0.6 * rig.swing + (rig.swing < 0 ? -0.4 : 0.4))
            scaleY: 1 + 0.22 * fat.amount - 0.17 * gaunt.amount + (rig.huge ? 0 : 0.012 * rig.breath)

            Item { id: behind; anchors.fill: parent }
            CreatureLayer { art: `creature/${rig.stage}#trunk`; recolor: rig.colours; wave: swim }
            CreatureLayer {
                art: `creature/${rig.stage}Conditions#lantern`
                recolor: rig.colours
                opacity: 0.65 + 0.35 * rig.breath
            }
            Item { id: skin; anchors.fill: parent }
            CreatureLayer { art: `creature/${rig.stage}Conditions#fat`; shownBy: fat; recolor: rig.colours; wave: swim }
            CreatureLayer { art: `creature/${rig.stage}Conditions#gaunt`; shownBy: gaunt; wave: swim }
            CreatureLayer { art: `creature/${rig.stage}Conditions#fever`; shownBy: fever }
            CreatureLayer { art: `creature/${rig.stage}Conditions#chill`; shownBy: chill }
            Item { id: overBody; anchors.fill: parent }
            CreatureLayer { art: `creature/${rig.stage}#shield`; recolor: rig.colours }
            CreaturePart {
                art: "creature/fin"
                at: rig.finRoot
                recolor: rig.colours
                scale: rig.trimScale
                rotation: rig.finAngle
            }
            CreaturePart {
                art: "creature/marks#pearl"
                at: rig.turned(rig.pearlPath)
                recolor: rig.colours
                scale: rig.trimScale
                scaleX: 0.7 + 0.3 * rig.turn
            }

            CreatureEye { rig: rig; x: rig.farEye.x; y: rig.farEye.y; far: true; breadth: rig.farEyeBreadth }
            CreatureEye { rig: rig; x: rig.nearEye.x; y: rig.nearEye.y }
            CreaturePart {
                art: "creature/marks#snort"
                at: Qt.point(rig.bodyBounds.x - 20, rig.mouth.y - 16)
                visible: nostrils.on
            }
            Node {
                x: rig.mouth.x
                y: rig.mouth.y
                scaleX: 0.85 + 0.15 * rig.turn

                CreaturePart { art: "creature/mouths#" + rig.mouthShape; at: Qt.point(0, rig.mouthDrop); recolor: rig.colours }
                CreaturePart { art: "creature/marks#nostrils"; recolor: rig.colours; visible: nostrils.on }
                CreaturePart { art: "creature/marks#furrow"; recolor: rig.colours; visible: frown.on && !creases.on }
                CreaturePart { art: "creature/marks#creases"; recolor: rig.colours; visible: creases.on }
                CreaturePart {
                    art: "creature/marks#crumbs"
                    visible: crumbs.on
                    opacity: crumbs.amount
                    scale: 0.5 + 0.5 * crumbs.amount
                }
            }

            Loader { anchors.fill: parent; active: rig.dressed; sourceComponent: rig.wardrobe }
            Item { id: overlays; anchors.fill: parent }
        }
    ]
}
