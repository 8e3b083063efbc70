import QtQuick
import MorQi

// Each kind of shrimp as it appears, then the three parameters half way.
Item {
    width: 1900
    height: 800

    Rectangle { anchors.fill: parent; color: Theme.teal }

    Grid {
        x: 50
        y: 90
        columns: 5
        spacing: 100

        Repeater {
            model: [
                { label: "common", kind: 0 },
                { label: "striped", kind: 1 },
                { label: "veteran", kind: 2 },
                { label: "brawny", kind: 3, pose: { size: 30 } },
                { label: "showman", kind: 4, pose: { show: 30 } },
                { label: "lobster's still", kind: 5 },
                { label: "gold", kind: 6, pose: { kirakira: 30 } },
                { label: "size 0", kind: 3, pose: { size: 0 } },
                { label: "show 0", kind: 4, pose: { show: 0 } },
                { label: "kirakira 0", kind: 6, pose: { kirakira: 0 } }
            ]

            ShrimpRig {
                required property var modelData

                texture: "shrimp/" + modelData.kind
                pose: modelData.pose ?? ({})

                Text { anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } text: parent.modelData.label; color: Theme.paper; font.pixelSize: 26 }
            }
        }
    }
}
