import QtQuick
import MorQi

// The Director of the Research Headquarters, an ammonite. His children are held in his outstretched arm.
Item {
    id: director

    default property alias held: grip.data
    property real time
    // "keen", "asleep", "startled" or "baffled".
    property string face: "keen"
    property bool talking: face === "keen"
    property alias armAngle: arm.rotation

    x: 50
    y: 226 + 5 * Math.sin(time * 2.4)
    width: 460
    height: 500

    Item {
        id: arm
        x: 350
        y: 350

        Picture { art: "bulletin/arm"; x: -24; y: -124; width: 220; height: 160 }
        Item { id: grip; x: 168; y: -66 }
    }
    Picture { art: "bulletin/director#body"; anchors.fill: parent }
    Picture { art: "bulletin/director#" + director.face; anchors.fill: parent }
    Picture {
        art: "bulletin/director#moustache"
        y: director.talking ? -6 * Math.abs(Math.sin(director.time * 11)) : 0
        width: 460
        height: 500
    }
}
