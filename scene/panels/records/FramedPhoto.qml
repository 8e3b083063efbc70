import QtQuick
import MorQi

// A photograph held on the page by its corners. Its child is the picture, 760 x 560.
Picture {
    default property alias picture: window.data

    art: "ui/photo"
    width: 800
    height: 600

    Item { id: window; x: 20; y: 18; width: 760; height: 560 }
    Picture { art: "ui/photo-corners"; anchors.fill: parent }
}
