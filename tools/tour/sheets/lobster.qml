import QtQuick
import MorQi

// The lobster's act moment by moment, then each of his parameters at 30.
Item {
    id: sheet

    readonly property var moments: [0, 1, 1.55, 2.3, 2.95, 3.3, 4.4, 5.3]
    readonly property var parameters: ["hyoujyou", "dumbbell", "shokkaku", "hire", "himo_1", "himo2", "mageru", "mageru2", "go", "te_1", "te_2", "filter_down", "filter"]

    width: 4760
    height: 1980

    Rectangle { anchors.fill: parent; color: Theme.teal }

    Grid {
        columns: 7

        Repeater {
            model: sheet.moments.concat(sheet.parameters)

            Item {
                id: cell

                required property var modelData
                readonly property bool timed: typeof modelData === "number"

                width: 680
                height: 660
                clip: true

                LobsterRig {
                    anchors.centerIn: parent
                    performing: false
                    seconds: cell.timed ? cell.modelData : 0
                    pose: cell.timed ? ({}) : ({ [cell.modelData]: 30 })
                }
                Text { x: 30; y: 590; text: cell.modelData + (cell.timed ? " s" : ""); color: Theme.paper; font.pixelSize: 40 }
            }
        }
    }
}
