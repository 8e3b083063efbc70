import QtQuick
import MorQi

// A still creature for icons and for other characters' scenes. It faces left and fits whatever size it is given.
Node {
    id: figure

    property bool baby: false
    property bool albino: false
    property bool melanin: false
    // "calm", "asleep", "scared", "happy" or "cross".
    property string face: "calm"

    readonly property string stage: baby ? "baby" : "adult"
    readonly property var colours: CreatureLook.colours(albino, melanin)
    readonly property size drawnSize: baby ? Qt.size(290, 190) : Qt.size(470, 250)
    readonly property real fit: Math.min(width / drawnSize.width, height / drawnSize.height)

    width: drawnSize.width
    height: drawnSize.height

    Picture {
        // The rig's frame, placed so that the drawing from nose to tail is centred.
        localX: (figure.baby ? -45 : -85) * figure.fit
        localY: (figure.baby ? -6 : 0) * figure.fit
        width: (figure.baby ? 600 : 800) * figure.fit
        height: (figure.baby ? 560 : 720) * figure.fit
        art: "creature/" + figure.stage
        recolor: figure.colours

        CreatureLayer { art: `creature/${figure.stage}Still#${figure.face}`; recolor: figure.colours }
    }
}
