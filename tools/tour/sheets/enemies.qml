import QtQuick
import MorQi

// Each enemy with each of its faces.
Rectangle {
    id: sheet

    readonly property var looks: [
        { label: "waiting", pose: {} },
        { label: "banban", pose: { banban_on_off: 30 } },
        { label: "pien", pose: { pien: 30 } },
        { label: "happy", pose: { happy: 30 } },
        { label: "iyasou", pose: { iyasou: 30 } },
        { label: "jara", pose: { jara: 30, banban_on_off: 30 } },
        { label: "hiyake", pose: { hiyake: 30, banban_on_off: 30 } },
        { label: "rose", pose: { rose: 30 } }
    ]

    width: 4 * 480
    height: looks.length * 300
    color: Theme.teal

    Grid {
        columns: 4

        Repeater {
            model: 4 * sheet.looks.length

            Item {
                id: cell

                required property int index
                readonly property var look: sheet.looks[Math.floor(index / 4)]

                width: 480
                height: 300

                EnemyRig {
                    kind: cell.index % 4
                    pose: Object.assign({ morqi_on_off: 30 }, cell.look.pose)
                    localX: 45 - standBack * scale
                    scale: 0.52
                }
                Text { x: 8; y: 276; text: cell.look.label; color: Theme.paper; font.pixelSize: 18 }
            }
        }
    }
}
