import QtQuick
import MorQi

// The monthly picture game's easel. It stands on the sand once a month's picture is set, and shows the latest.
Item {
    id: easel
    objectName: "easel"

    // The light of the hour, as TankLight gives it.
    property var tints: ({})
    property color veil: "transparent"
    property Picture latest: null

    width: 1080
    height: 1920
    visible: latest !== null && latest.art !== ""

    Picture {
        art: "tank/easel#back"
        recolor: easel.tints
        x: 680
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
                    id: month

                    required property int index

                    objectName: "targetImageList" + index
                    anchors.fill: canvas
                    visible: easel.latest === month
                    onArtChanged: easel.latest = month
                }
            }
            Rectangle { anchors.fill: parent; color: easel.veil; visible: color.a > 0 }
        }
        Picture { art: "tank/easel#front"; recolor: easel.tints; anchors.fill: parent }
    }
}
