import QtQuick
import MorQi

// The toy box. It is a short page, so that the toys can be seen landing below it.
PaperPanel {
    // The rules colour the frame of the toy that is out.
    component Toy: ChoiceTile {
        property alias frameName: frame.objectName

        y: 14

        Rectangle { id: frame; z: -1; anchors { fill: parent; margins: -14 } radius: 34; color: Theme.paperShade }
    }

    objectName: "panel6"
    title: Words.of("toys.title")
    length: PaperPanel.Short

    page: Item {
        Toy {
            objectName: "crabButton"
            frameName: "buttonImageList1"
            x: 104
            text: Words.of("toys.crabs")

            Picture { art: "toys/crab0"; x: 43; y: 34; width: 170; height: 150 }
        }
        Toy {
            objectName: "plushButton"
            frameName: "buttonImageList2"
            x: 440
            art: "toys/plush#0"
            text: Words.of("toys.plush")
        }
        Paragraph { y: 390; width: 800; height: 190; size: 34; text: Words.of("toys.about") }
    }
}
