import QtQuick
import MorQi

// A drawing in a rig's full frame, which fades in with its parameter if it has one.
Picture {
    property Param shownBy

    anchors.fill: parent
    visible: !shownBy || shownBy.on
    opacity: shownBy ? shownBy.amount : 1
}
