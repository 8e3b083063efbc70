import QtQuick
import MorQi

// The badges, sewn on felt, six to a page. A place waits for each that has not been presented.
PaperPanel {
    id: panel

    readonly property int badges: Tables.of("AchievementRewardData").AchievementRewardList.length
    readonly property int perPage: 6

    objectName: "achievementRewardPanel"
    titleName: "achievementDetailPnaelTitle"
    length: PaperPanel.Tall

    page: Item {
        Picture { art: "records/felt"; x: -10; width: 820; height: 900 }
        Pager {
            name: "badges"
            width: 800
            height: 1050
            count: Math.ceil(panel.badges / panel.perPage)
            numbered: true

            page: Item {
                id: page

                required property int index

                Repeater {
                    model: Math.min(panel.perPage, panel.badges - page.index * panel.perPage)

                    Item {
                        id: place

                        required property int index
                        readonly property int row: page.index * panel.perPage + index

                        x: 90 + index % 2 * 350
                        y: 42 + Math.floor(index / 2) * 274
                        width: 270
                        height: 270

                        Picture { art: "badge/locked"; anchors.fill: parent; visible: !badge.visible }
                        Tappable {
                            id: badge
                            objectName: "achievementRewardObjList" + place.row
                            anchors.fill: parent

                            Picture { objectName: "achievementRewardImageList" + place.row; anchors.fill: parent }
                        }
                    }
                }
            }
        }
        ActionButton { objectName: "submitResearchButton"; textName: "achievementDetailButtonTitle"; x: 30; y: 1080; width: 740; icon: "diary" }
    }
}
