import QtQuick
import MorQi

// The quiet strip below the tabs, with a notice from the Research Headquarters. A tap opens it.
Item {
    id: strip

    signal tapped

    objectName: "bulletinStrip"
    visible: false
    y: 1820
    width: 1080
    height: 100

    Picture { art: "bulletin/strip"; anchors.fill: parent }
    Picture { art: "bulletin/crest"; x: 34; y: 16; width: 76; height: 76 }
    Label {
        objectName: "bulletinNotice"
        x: 128
        y: 16
        width: 916
        height: 76
        size: Theme.captionSize
        color: Theme.paperShade
        horizontalAlignment: Text.AlignLeft
    }
    MouseArea { anchors.fill: parent; onClicked: strip.tapped() }
}
