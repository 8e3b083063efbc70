import QtQuick
import MorQi

// One layer of a hospitality set. The sets share a frame, in which the ground is at y 410.
Picture {
    width: 720
    height: 440
}
