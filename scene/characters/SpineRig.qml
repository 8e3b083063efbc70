import QtQuick
import MorQi

// The spine, rose or bean that comes down on an enemy's head. It shares the frame of the enemies' drawings,
// and has landed when it is at its parent's centre.
Rig {
    id: rig

    // The top of the chosen enemy's head.
    readonly property point crown: onDunkleosteus.on ? Qt.point(222, 80)
                                 : onHelicoprion.on ? Qt.point(236, 121)
                                 : onCameroceras.on ? Qt.point(226, 162)
                                 : onAnomalocaris.on ? Qt.point(222, 176)
                                 : Qt.point(width / 2, height / 2)
    // It counts as stuck only once the fall is over.
    readonly property bool stuck: sticking.on && localY < 30
    property real sunk: stuck ? sticking.amount : 0

    width: 700
    height: 520
    localX: 0
    localY: 0

    Behavior on sunk {
        enabled: rig.visible && sticking.amount === 1
        NumberAnimation { duration: 120 }
    }

    Param { id: onAnomalocaris; name: "ano_off_on" }
    Param { id: onDunkleosteus; name: "dan_off_on" }
    Param { id: onHelicoprion; name: "heriko_off_on" }
    Param { id: onCameroceras; name: "camero_off_on" }
    Param { id: bean; name: "mame_off_on" }
    Param { id: rose; name: "syain_off_on" }
    Param { id: sticking; name: "sasaru" }

    Beat { id: beat; rate: 30; running: rig.stuck }

    Item {
        x: rig.crown.x
        y: rig.crown.y + 8

        // Whatever has sunk below the skin is cut off.
        Item {
            x: -70; y: -260; width: 140; height: 260
            clip: true

            Picture {
                art: bean.on ? "enemy/bean" : rose.on ? "enemy/rose" : "enemy/spine"
                x: 25; y: 48 + (bean.on ? -44 : 26) * rig.sunk; width: 90; height: 216
                rotation: bean.on || rose.on ? 0 : 180
                transform: Rotation {
                    origin: Qt.vector3d(45, 186, 0)
                    angle: 3 * rig.sunk * Math.sin(beat.time * 22)
                }
            }
        }
        Picture {
            art: "enemy/bump"
            x: -48; y: -52; width: 96; height: 64
            transformOrigin: Item.Bottom
            scale: rig.sunk
            visible: rig.stuck
        }
        Picture {
            art: "enemy/stars#stars"
            // Anomalocaris carries its eyes on stalks, above its crown.
            x: -110; y: onAnomalocaris.on ? -365 : -285; width: 220; height: 220
            rotation: beat.time * 90
            scale: 0.4 + 0.6 * rig.sunk
            opacity: rig.sunk
            visible: rig.stuck
        }
    }
}
