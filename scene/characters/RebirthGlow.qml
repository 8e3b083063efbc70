import QtQuick
import MorQi

// The light of a rebirth. It gathers, flares up to hide the creature, and dies away round the egg.
Node {
    id: glow

    // From 0 to 1 over the show.
    property real progress
    // Brightest two seconds in, when the egg takes the creature's place.
    readonly property real flare: Math.exp(-Math.pow((progress - 0.4) / 0.17, 2))
    readonly property real presence: Math.min(1, 5 * progress, 5 * (1 - progress))

    width: 700
    height: 700

    NumberAnimation on progress { from: 0; to: 1; duration: 5000; running: glow.visible }

    Picture {
        anchors.fill: parent
        art: "creature/rebirth#glow"
        opacity: Math.min(1, 1.3 * glow.flare + 0.2 * glow.presence)
        scale: 1 + 1.4 * glow.flare
    }
    Picture {
        anchors.fill: parent
        art: "creature/rebirth#swirl"
        opacity: glow.presence
        rotation: -180 * glow.progress - 540 * glow.progress * glow.progress
        scale: 1 - 0.25 * glow.progress * glow.progress + 0.4 * glow.flare
    }
}
