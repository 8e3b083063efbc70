import QtQuick
import MorQi

// Each enemy with the creature in its grip, in the three colours, and with the spine and the rose in its head.
Rectangle {
    id: sheet

    readonly property var scenes: [
        { label: "normal", enemy: { banban_on_off: 30 } },
        { label: "albino", enemy: { banban_on_off: 30, albino: 30 } },
        { label: "melanin", enemy: { banban_on_off: 30, melanin: 30 } },
        { label: "spine", enemy: { banban_on_off: 30, morqi_on_off: 30 }, spine: { sasaru: 30 } },
        { label: "rose", enemy: { banban_on_off: 30, morqi_on_off: 30, pien: 30 }, spine: { sasaru: 30, syain_off_on: 30 } },
        { label: "bean, landing", enemy: { banban_on_off: 30, morqi_on_off: 30 }, spine: { mame_off_on: 30 } }
    ]
    readonly property var targets: ["ano_off_on", "dan_off_on", "heriko_off_on", "camero_off_on"]

    width: 4 * 480
    height: scenes.length * 340
    color: Theme.teal

    Grid {
        columns: 4

        Repeater {
            model: 4 * sheet.scenes.length

            Item {
                id: cell

                required property int index
                readonly property var scene: sheet.scenes[Math.floor(index / 4)]

                width: 480
                height: 340

                Node {
                    localX: enemy.holding ? 40 : -125
                    localY: -50
                    scale: 0.5

                    EnemyRig { id: enemy; kind: cell.index % 4; pose: cell.scene.enemy; struck: spine.stuck }
                    SpineRig {
                        id: spine
                        localX: enemy.standBack
                        pose: Object.assign({ [sheet.targets[enemy.kind]]: 30 }, cell.scene.spine)
                        visible: !enemy.holding
                    }
                }
                Text { x: 8; y: 316; text: cell.scene.label; color: Theme.paper; font.pixelSize: 18 }
            }
        }
    }
}
