import QtQuick
import MorQi

// The picture game: each month's three stages and two finished pictures.
Rectangle {
    width: 2620
    height: 1740
    color: Theme.paper

    Grid {
        x: 30
        y: 46
        columns: 2
        spacing: 44

        Repeater {
            model: Tables.of("ArtworkConfigData").ArtworkConfigList

            Item {
                id: month

                required property var modelData

                width: 1258
                height: 240

                Text { y: -32; text: month.modelData.month; textFormat: Text.PlainText; color: Theme.ink; font.pixelSize: 24 }
                Row {
                    spacing: 12

                    Repeater {
                        model: month.modelData.spriteList

                        Picture { required property string modelData; art: modelData; width: 240; height: 240 }
                    }
                }
            }
        }
    }
}
