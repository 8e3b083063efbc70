import QtQuick
import MorQi

// The Director keeps watch until the clock strikes eight, and the specimen puts him to bed.
Item {
    id: reel

    required property var clock

    readonly property real dozing: clock.glide(2.7, 3.3)
    readonly property real errand: clock.glide(3.4, 4.3)
    readonly property real capped: clock.glide(4.3, 4.6)

    WallClockHands { hour: 6 + 2 * reel.clock.glide(1.2, 2.8) }
    Rectangle { width: 1000; height: 780; color: Theme.indigo; opacity: Math.round(reel.clock.span(1.6, 2.8) * 6) * 0.075 }

    Director {
        id: director
        time: reel.clock.time
        face: reel.dozing > 0.1 ? "asleep" : "keen"
        rotation: 9 * reel.dozing
        armAngle: -12 + 52 * reel.dozing

        Icon { name: "pencil"; x: -34; y: -76; size: 110; rotation: 180 }
    }
    Picture {
        art: "bulletin/bubble#whole"
        visible: reel.dozing > 0.5
        x: 424
        y: director.y + 216
        width: 130
        height: 130
        transformOrigin: Item.BottomLeft
        scale: 0.7 + 0.3 * Math.sin(reel.clock.time * 4)
    }
    Icon {
        name: "nightcap"
        visible: reel.errand > 0
        x: specimen.x - 330 - 130 * reel.capped
        y: specimen.y - 170 + 14 * reel.capped + (director.y - 226) * reel.capped
        size: 220
        scale: Math.min(1, reel.errand * 4)
        rotation: -20 + 30 * reel.capped
    }
    Specimen {
        id: specimen
        x: 760 - 110 * reel.errand
        y: 450 - 190 * reel.errand
        pose: reel.capped === 1 ? ({ kottiminna: 30 }) : reel.dozing > 0.5 && reel.errand === 0 ? ({ bikkuri: 30 }) : ({})
    }
}
