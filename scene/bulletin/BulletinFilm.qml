import QtQuick
import MorQi

// A bulletin from the Research Headquarters.
Rig {
    property real reel: 0
    property real time: 0

    width: 1080
    height: 1320

    Picture { art: "bulletin/crest"; anchors.centerIn: parent; width: 400; height: 400 }
}
