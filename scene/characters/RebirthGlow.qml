import QtQuick
import MorQi

// The light of a rebirth. From the moment it is shown it gathers, whirls ever faster and hides the creature.
Node {
    id: glow

    // From 0 to 1 over the show.
    property real progress: 0

    width: 700
    height: 700

    NumberAnimation on progress { from: 0; to: 1; duration: 5000; running: glow.visible }

    Picture {
        anchors.fill: parent
        art: "creature/rebirth#glow"
        opacity: Math.min(1, 1.4 * glow.progress * glow.progress + 0.3 * glow.progress)
    }
    Picture {
        anchors.fill: parent
        art: "creature/rebirth#swirl"
        opacity: Math.min(1, 5 * glow.progress)
        rotation: -180 * glow.progress - 540 * glow.progress * glow.progress
        scale: 1 - 0.25 * glow.progress * glow.progress
    }
}
