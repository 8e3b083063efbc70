import QtQuick
import MorQi

// Volumes, the tank's theme, outside links, and the ways to the guide and the locker.
PaperPanel {
    component VolumeRow: Item {
        property alias icon: picture.name
        property alias text: label.text
        property alias sliderName: slider.objectName

        width: 800
        height: slider.height

        Icon { id: picture; y: 16; size: 84 }
        Label { id: label; x: 100; width: 170; height: parent.height; size: Theme.bodySize; horizontalAlignment: Text.AlignLeft }
        Slider { id: slider; x: 270; width: 530 }
    }

    component LinkButton: RoundButton { width: 191 }

    objectName: "panel3"
    title: Words.of("settings.title")
    length: PaperPanel.Tall

    // Out of the page, built with the panel: the rules set the music's slider as soon as it is built.
    VolumeRow { y: -14; icon: "music"; text: Words.of("settings.music"); sliderName: "mainVolumeSlider" }
    VolumeRow { y: 106; icon: "sound"; text: Words.of("settings.effects"); sliderName: "subVolumeSlider" }

    page: Item {

        Heading { y: 234; text: Words.of("settings.tank") }
        Row {
            y: 306
            spacing: 16

            Repeater {
                model: 3

                Tappable {
                    id: theme

                    required property int index

                    objectName: "themeChoice" + index
                    width: 256
                    height: 310

                    Picture { art: "ui/tile"; anchors.fill: parent }
                    Picture { art: "tank/theme" + theme.index; x: 22; y: 20; width: 212; height: 212 }
                    Label { x: 16; y: 234; width: 224; height: 56; size: 34; text: Words.of("settings.theme" + theme.index) }
                    Picture { art: "ui/tape"; x: 78; y: -10; width: 100; height: 40 }
                    Picture {
                        objectName: "themeChosen" + theme.index
                        visible: false
                        art: "ui/round"
                        x: 168
                        y: 150
                        width: 92
                        height: 92

                        Icon { name: "check"; x: 14; y: 10; size: 64 }
                    }
                }
            }
        }

        Heading { y: 656; width: 470; text: Words.of("settings.links") }
        Grid {
            y: 738
            columns: 4
            columnSpacing: 12
            rowSpacing: 18

            LinkButton { objectName: "OpenReview"; icon: "star"; text: Words.of("link.review") }
            LinkButton { objectName: "onOtherButton"; icon: "games"; text: Words.of("link.others") }
            LinkButton { objectName: "onTavikShopButton"; icon: "shop"; text: Words.of("link.shop") }
            LinkButton { objectName: "onMorQiShopButton"; icon: "goods"; text: Words.of("link.goods") }
            LinkButton { objectName: "onXButton"; icon: "chat"; text: Words.of("link.x") }
            LinkButton { objectName: "onWeiboButton"; icon: "megaphone"; text: Words.of("link.weibo") }
            LinkButton { objectName: "onFaceBookButton"; icon: "friends"; text: Words.of("link.facebook") }
            LinkButton { objectName: "onXiaohongshuButton"; icon: "diary"; text: Words.of("link.xiaohongshu") }
        }

        ActionButton { objectName: "howToButton"; y: 1084; width: 412; tone: ActionButton.Reward; icon: "guide"; text: Words.of("settings.howTo") }
        ActionButton { objectName: "lockerButton"; x: 428; y: 1084; width: 372; tone: ActionButton.Reward; icon: "locker"; text: Words.of("locker.title") }
        Tappable {
            objectName: "versionButton"
            x: 476
            y: 618
            width: 200

            Label { objectName: "VersionText"; anchors.fill: parent; size: Theme.captionSize; color: Theme.inkSoft }
        }
        Tappable {
            objectName: "suicideTapTarget"
            x: 680
            y: 618

            Picture { art: "ui/stamp"; anchors.fill: parent; opacity: 0.45 }
        }
    }
}
