import QtQuick
import MorQi

// A switch that does not blink: the rules turn the whole beer set off for a frame each time they fill a glass.
Param {
    property real now
    property real lastOn: -1
    property real heldSince: 0
    readonly property bool held: on || now - lastOn < 0.2

    onNowChanged: if (on) lastOn = now
    onHeldChanged: heldSince = now
}
