import QtQuick
import MorQi

// One of the four predators, facing left. In an attack it has the creature by the tail; in an encounter
// the real creature floats to its left, and it stands back to make room.
Rig {
    id: rig

    // 0 Anomalocaris, 1 Dunkleosteus, 2 Helicoprion, 3 Cameroceras.
    property int kind: 0
    // A spine has landed on its head.
    property bool struck: false
    // How far to the right it stands in an encounter.
    readonly property real standBack: 290

    signal tapped()

    function flinch() {
        flinching.restart();
    }

    // Points are in the frame of the drawings. The part that bangs, be it a jaw, a claw or an arm, turns about
    // `hinge` between three angles. `tail` and `limbs` give each wave's start, end and amplitude.
    readonly property var species: [
        {
            art: "enemy/anomalocaris", grip: Qt.point(88, 368), mouth: Qt.point(240, 286), mark: Qt.point(410, 80),
            hinge: Qt.point(186, 250), raised: 18, rest: 0, landed: -20,
            tail: [330, 700, 12], limbs: [300, 420, 9], limbCycles: 0.8,
            tanned: { "#e2658a": "#b8683e", "#b8476f": "#8f4a2e", "#ef8ca6": "#cf8654", "#d2577e": "#a85c38" }
        },
        {
            art: "enemy/dunkleosteus", grip: Qt.point(66, 296), mouth: Qt.point(130, 306), mark: Qt.point(20, 84),
            hinge: Qt.point(290, 305), raised: -15, rest: 0, landed: 3,
            tail: [410, 700, 24], limbs: [350, 480, 11], limbCycles: 0.2,
            tanned: { "#a9b4bd": "#c08f62", "#7f8c9f": "#966643", "#bfc9cd": "#d3a677", "#56679e": "#74514a" }
        },
        {
            art: "enemy/helicoprion", grip: Qt.point(84, 292), mouth: Qt.point(150, 278), mark: Qt.point(40, 90),
            hinge: Qt.point(268, 310), raised: -17, rest: -3, landed: -1,
            tail: [380, 700, 26], limbs: [390, 500, 11], limbCycles: 0.2,
            tanned: { "#a184c9": "#b57a56", "#7c62a8": "#8c563c", "#d3c0ec": "#e6bb94" }
        },
        {
            art: "enemy/cameroceras", grip: Qt.point(76, 322), mouth: Qt.point(238, 346), mark: Qt.point(340, 66),
            hinge: Qt.point(190, 274), raised: 16, rest: 0, landed: -20,
            tail: [0, 700, 0], limbs: [170, 20, 13], limbCycles: 0.5,
            tanned: { "#f4be45": "#c4834a", "#d4922c": "#9c5f34", "#e6a334": "#b0703e", "#b97824": "#7f4a2a" }
        }
    ][kind]

    readonly property bool holding: !creatureOff.on
    readonly property Param feeling: teary.on ? teary : happy.on ? happy : putOff
    readonly property string feelingName: teary.on ? "teary" : happy.on ? "happy" : "put-off"
    readonly property bool fleeing: holding && Math.abs(localX) > 5
    readonly property bool stunned: struck || flinching.running || fleeing
    // The face that it wears until a feeling takes over.
    readonly property string faceName: stunned ? "struck" : dazzled.on ? "dazzled" : attacking.on ? "fierce" : "keen"
    readonly property bool banging: attacking.on && !stunned && !feeling.on
    // 1 as a blow lands, easing back to 0 as the next one is wound up.
    readonly property real blow: {
        const turn = beat.time * 1.7 % 1;
        return !banging ? 0 : turn < 0.8 ? (1 + Math.cos(turn / 0.8 * Math.PI)) / 2 : (turn - 0.8) / 0.2;
    }
    property real recoil: 0
    // The rules set it down on its spot at once; for an encounter it is drawn darting in from the edge.
    property real approach: 0

    width: 700
    height: 520
    localX: 0
    localY: 0
    onVisibleChanged: if (visible) darting.restart()

    Param { id: teary; name: "pien" }
    Param { id: happy; name: "happy" }
    Param { id: putOff; name: "iyasou" }
    Param { id: attacking; name: "banban_on_off" }
    Param { id: dazzled; name: "jara" }
    Param { id: sunburn; name: "hiyake" }
    Param { id: rose; name: "rose" }
    Param { id: creatureOff; name: "morqi_on_off" }
    Param { id: pale; name: "albino" }
    Param { id: dark; name: "melanin" }

    // An attack is the one scene in which nothing else moves, so its blows set the pace of the frames.
    Beat { id: beat }

    NumberAnimation { id: flinching; target: rig; property: "recoil"; from: 1; to: 0; duration: 320 }
    NumberAnimation { id: darting; target: rig; property: "approach"; from: 560; to: 0; duration: 450; easing.type: Easing.OutCubic }

    // Four enemies wait unseen in every tank, so a body is built only when its enemy is first seen.
    LazyItem {
        width: rig.width
        height: rig.height
        look: Component {
            Item {
                id: body

                readonly property var skin: sunburn.on ? rig.species.tanned : ({})

                // The rules send it off by 600 pixels, too little to carry its catch out of sight as well.
                x: rig.holding ? rig.localX * 0.7 : rig.standBack + rig.approach
                width: rig.width
                height: rig.height
                transform: Scale {
                    origin: Qt.vector3d(260, 280, 0)
                    xScale: 1 - 0.1 * rig.recoil * rig.recoil
                    yScale: 1 + 0.08 * rig.recoil * rig.recoil
                }

                Wave {
                    id: tailWave
                    from: rig.species.tail[0]; to: rig.species.tail[1]; amplitude: rig.species.tail[2]
                    cycles: 0.45; phase: beat.time * 4.4
                }
                Wave {
                    id: limbWave
                    from: rig.species.limbs[0]; to: rig.species.limbs[1]; amplitude: rig.species.limbs[2]
                    cycles: rig.species.limbCycles; phase: beat.time * 6
                }

                Picture { art: rig.species.art + "#behind"; anchors.fill: parent; recolor: body.skin; wave: limbWave }

                // The catch swings about the root of its tail.
                CreatureFigure {
                    id: caught

                    readonly property point tailRoot: Qt.point(0.72 * width, 0.42 * height)

                    x: rig.species.grip.x - tailRoot.x; y: rig.species.grip.y - tailRoot.y; width: 338; height: 180
                    visible: rig.holding
                    face: "scared"
                    albino: pale.on
                    melanin: dark.on
                    transform: Rotation {
                        origin: Qt.vector3d(caught.tailRoot.x, caught.tailRoot.y, 0)
                        angle: 4 + 9 * Math.sin(beat.time * 13) - 8 * rig.blow
                    }

                    Picture { art: "enemy/marks#teary"; x: -44; y: -56; width: 100; height: 100; visible: rig.blow < 0.6 }
                }

                Picture {
                    art: rig.species.art + "#jaw"
                    anchors.fill: parent
                    recolor: body.skin
                    transform: Rotation {
                        origin: Qt.vector3d(rig.species.hinge.x, rig.species.hinge.y, 0)
                        angle: rig.banging ? rig.species.raised + (rig.species.landed - rig.species.raised) * rig.blow
                             : rig.stunned ? rig.species.raised * (1 - 0.7 * rig.feeling.amount)
                             : rig.species.rest + rig.species.raised * 0.12 * Math.sin(beat.time * 3)
                    }

                    Picture {
                        art: "enemy/whorl"
                        x: 44; y: 268; width: 180; height: 180
                        visible: rig.kind === 2
                        rotation: rig.banging ? beat.time * 240 : 0
                    }
                }
                Picture {
                    art: rig.species.art + "#body"
                    anchors.fill: parent
                    recolor: body.skin
                    wave: tailWave.amplitude > 0 ? tailWave : null
                }
                Picture { art: rig.species.art + "#limbs"; anchors.fill: parent; recolor: body.skin; wave: limbWave }
                Picture {
                    art: "enemy/cameroceras#coil"
                    anchors.fill: parent
                    recolor: body.skin
                    wave: limbWave
                    visible: rig.kind === 3 && rig.holding
                }
                Picture { art: rig.species.art + "#sunburn"; anchors.fill: parent; visible: sunburn.on }
                Picture {
                    art: rig.species.art + "#" + rig.faceName
                    anchors.fill: parent
                    recolor: body.skin
                    opacity: Math.min(1, 2 - 2 * rig.feeling.amount)
                }
                Picture {
                    art: rig.species.art + "#" + rig.feelingName
                    anchors.fill: parent
                    recolor: body.skin
                    opacity: Math.min(1, 2 * rig.feeling.amount)
                }
                Picture {
                    art: "enemy/marks#" + rig.feelingName
                    x: rig.species.mark.x - 90
                    y: rig.species.mark.y - 60 - 30 * rig.feeling.amount + (visible ? 6 * Math.sin(beat.time * 6) : 0)
                    width: 180; height: 180
                    visible: rig.feeling.on
                    opacity: rig.feeling.amount
                }
                Picture {
                    art: "enemy/rose"
                    x: rig.species.mouth.x - 96; y: rig.species.mouth.y - 114; width: 100; height: 240
                    rotation: -98
                    visible: rose.on
                    opacity: rose.amount
                }
                Picture {
                    art: "enemy/bells"
                    x: -170; y: 290; width: 220; height: 180
                    transformOrigin: Item.Top
                    rotation: visible ? 14 * Math.sin(beat.time * 10.7) : 0
                    visible: dazzled.on && !rig.holding
                    opacity: dazzled.amount
                }
                // The peace offering floats between the two until it is accepted, and leaves with the enemy.
                Picture {
                    readonly property point string: Qt.point(309, 402)
                    readonly property point offered: Qt.point(-110, 230)

                    art: "costumes/adult/sweet_box"
                    x: offered.x + (rig.species.grip.x - offered.x) * happy.amount - string.x
                    y: offered.y + (rig.species.grip.y - offered.y) * happy.amount - string.y
                    width: 800; height: 720
                    visible: !attacking.on && !rig.holding
                    transform: Translate { x: -rig.approach; y: 6 * Math.sin(beat.time * 3) }
                }
                Picture {
                    art: "enemy/impact"
                    x: -70; y: rig.holding ? rig.species.grip.y - 130 : 190; width: 130; height: 130
                    rotation: Math.floor(beat.time * 1.7 + 0.3) % 3 * 20 - 30
                    visible: rig.blow > 0.6
                }
                Picture {
                    art: "enemy/stars"
                    width: 300; height: 300
                    x: touch.spot.x - width / 2; y: touch.spot.y - height / 2
                    visible: flinching.running
                    scale: 1 - 0.5 * rig.recoil * rig.recoil
                    opacity: Math.min(1, 3 * rig.recoil)
                }

                MouseArea {
                    id: touch

                    // Where the stars burst: the place that was last hit.
                    property point spot: Qt.point(300, 200)

                    x: -170; y: 30; width: 870; height: 460
                    enabled: rig.holding
                    onPressed: mouse => {
                        spot = Qt.point(x + mouse.x, y + mouse.y);
                        rig.flinch();
                        rig.tapped();
                    }
                }
            }
        }
    }
}
