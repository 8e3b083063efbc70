import QtQuick
import MorQi

// The wind-up crabs, the garden eels as they rise, and the plush trilobite's long life.
Item {
    width: 1900
    height: 1060

    Rectangle { anchors.fill: parent; color: Theme.teal }

    component Caption: Text {
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        color: Theme.paper
        font.pixelSize: 24
    }

    Row {
        x: 20
        y: 20
        spacing: 12

        Repeater {
            model: 3

            CrabToy {
                required property int index

                y: 190
                kind: index

                Caption { text: "crab " + parent.kind }
            }
        }
        Repeater {
            model: [[-15, -30, -30], [15, 0, -15], [30, 20, 10], [30, 30, 30]]

            EelRig {
                required property var modelData

                pose: ({ chin: modelData[0], nishiki: modelData[1], zebura: modelData[2] })

                Caption { text: "eels " + parent.modelData.join(", ") }
            }
        }
    }

    Grid {
        x: 40
        y: 430
        columns: 6
        spacing: 50

        Repeater {
            model: 11

            Picture {
                required property int index

                art: "toys/plush#" + index
                width: 260
                height: 260

                Caption { text: "plush " + parent.index }
            }
        }
    }
}
