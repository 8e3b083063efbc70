import QtQuick
import MorQi

// The four ghosts in the sleeping tank.
Item {
    width: 1080
    height: 1920

    TankBack {}
    TankFront { lightsOut: true }

    Grid {
        x: 140
        y: 560
        columns: 2
        rowSpacing: 90

        Repeater {
            model: ["baby", "adult", "baby-zombie", "adult-zombie"]

            Picture {
                id: ghost

                required property string modelData

                art: "ghost/" + modelData
                width: 400
                height: 200

                Text { x: 120; y: 205; text: ghost.modelData; color: Theme.paper; font.pixelSize: 28 }
            }
        }
    }
}
