import QtQuick
import MorQi

// What lies between the actors and the player: dirty water, the dark of lights-out, and the glass.
Item {
    id: front

    property alias lightsOut: night.visible
    property bool moonUp: false

    width: 1080
    height: 1920

    Item {
        id: dirt
        objectName: "dirtWaterImage"
        opacity: 0

        Picture { art: "tank/dirt"; width: 1080; height: 1570; visible: dirt.opacity > 0 }
    }
    Picture {
        id: night
        objectName: "nightImage"
        // The dark has an opening for the moon to shine through.
        art: "tank/lights-out#" + (front.moonUp ? "moonlit" : "moonless")
        anchors.fill: parent
        visible: false
    }

    Picture { art: "tank/glint"; x: 10; y: 560; width: 200; height: 260 }
    Picture { art: "tank/glint"; x: 930; y: 1130; width: 140; height: 182 }
}
