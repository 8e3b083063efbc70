import QtQuick
import MorQi

// The noodles on their way down the slide.
Item {
    width: 3200
    height: 1320

    Rectangle { anchors.fill: parent; color: Theme.teal }

    Row {
        Repeater {
            model: [4, 16, 24, 29]

            NoodleSlide {
                required property int modelData

                pose: ({ soumen_on: modelData })

                Text { x: 280; y: 1260; text: "soumen_on " + parent.modelData; color: Theme.paper; font.pixelSize: 36 }
            }
        }
    }
}
