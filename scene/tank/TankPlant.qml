import QtQuick
import MorQi

// A plant that is rooted at its bottom edge and sways in the current.
Item {
    id: plant

    property alias art: picture.art
    property alias recolor: picture.recolor
    property alias phase: sway.phase

    Wave { id: sway; axis: Qt.Vertical; from: plant.height; to: 0; amplitude: 15; cycles: 0.45 }
    Picture { id: picture; anchors.fill: parent; wave: sway }
}
