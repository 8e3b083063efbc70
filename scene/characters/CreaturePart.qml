import QtQuick
import MorQi

// A small drawing that moves about on the creature: an eye, a mouth, a mark, a fin.
Picture {
    // Where the middle of the drawing lies in the rig's frame.
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: 120
    height: 120
}
