import QtQuick
import MorQi

// The stage pictures, the badges, the ornaments and the game's icon.
Rectangle {
    width: 2240
    height: 1300
    color: Theme.paper

    component Shelf: Flow {
        id: shelf

        property var names
        property real size: 300

        x: 10
        width: 2220
        spacing: 18

        Repeater {
            model: shelf.names

            Item {
                id: cell

                required property string modelData

                width: shelf.size
                height: shelf.size + 28

                Picture { art: cell.modelData; width: shelf.size; height: shelf.size }
                Text {
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    text: cell.modelData
                    textFormat: Text.PlainText
                    color: Theme.ink
                    font.pixelSize: 22
                }
            }
        }
    }

    Shelf { y: 16; size: 160; names: Tables.of("GenePanelData").nameButtonList.slice(0, 7) }
    Shelf {
        y: 230
        names: Tables.of("AchievementRewardData").AchievementRewardList.map(row => row.RewardSprite).concat("badge/locked")
    }
    Rectangle { y: 930; width: parent.width; height: 370; color: "#62c4bf" }
    Shelf {
        y: 950
        names: ["fallback", "castle", "ammonite", "amphora", "lighthouse"].map(name => "ornaments/" + name).concat("icon")
    }
}
