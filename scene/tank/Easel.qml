import QtQuick
import MorQi

// The monthly picture game's easel, at the back of the sand left of the garden eels' corner. The rules show it,
// and one month's picture on it.
Item {
    id: easel
    objectName: "easel"

    // The light of the hour, as TankLight gives it.
    property var tints: ({})
    property color veil: "transparent"

    width: 1080
    height: 1920
    visible: false

    Picture {
        art: "tank/easel#back"
        recolor: easel.tints
        x: 596
        y: 1100
        width: 280
        height: 380

        Rectangle {
            id: canvas

            x: 30
            y: 44
            width: 220
            height: 220
            color: Theme.paper

            Repeater {
                model: Tables.of("ArtworkConfigData").ArtworkConfigList.length

                Picture {
                    required property int index

                    objectName: "targetImageList" + index
                    anchors.fill: canvas
                    visible: false
                }
            }
            Rectangle { anchors.fill: parent; color: easel.veil; visible: color.a > 0 }
        }
        Picture { art: "tank/easel#front"; recolor: easel.tints; anchors.fill: parent }
    }
    // The brush that the older picture games drop at its foot.
    Picture { objectName: "fudeObj"; art: "costumes/adult/monthly_1_fude"; x: 396; y: 920; width: 800; height: 720; visible: false }
}
