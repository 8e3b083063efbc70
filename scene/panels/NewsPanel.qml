import QtQuick
import MorQi

// The news from Headquarters: a web page under a bar with the way back, and a notebook page of our own
// while it loads or when it cannot be had.
Rectangle {
    function goBack() { back.tapped(); }

    objectName: "NewsPanel"
    width: 1080
    height: 1920
    visible: false
    // The tank's own water behind the page, darkening with depth: its surface, light shafts and bubbles. The
    // water stands still, and only the bubbles rise, while one of our pages is up.
    gradient: Gradient {
        GradientStop { position: 0; color: "#62c4bf" }
        GradientStop { position: 0.6; color: Theme.teal }
        GradientStop { position: 1; color: Theme.tealDeep }
    }

    Repeater {
        model: ["sunlight", "shafts", "motes", "surface"]

        Picture {
            required property string modelData

            art: "tank/reef#" + modelData
            width: 1080
            height: 1400
        }
    }
    Beat { id: fizz; rate: 30; running: loading.visible || failed.visible }
    TankBubbles {
        x: 110; y: 320; height: 1560
        time: fizz.time
        bubbles: [{ start: 0.62, size: 34 }, { start: 0.56, size: 22 }, { start: 0.2, size: 26 }]
    }
    TankBubbles {
        x: 930; y: 320; height: 1560
        time: fizz.time
        bubbles: [{ start: 0.46, size: 30 }, { start: 0.41, size: 18 }, { start: 0.9, size: 24 }]
    }
    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: wheel => wheel.accepted = true }
    Flickable {
        x: 90
        y: 230
        width: 900
        height: 1690
        contentHeight: rows.height
        clip: true

        Item {
            id: rows

            property Component blueprint: Item {
                width: 900

                Heading { objectName: "date"; x: 50 }
                Paragraph { objectName: "value"; y: 110; width: 900; shrinksFrom: 0; font.pixelSize: size }
            }

            objectName: "newsDataPositionObj"
            width: 900

            Column { objectName: "newsDataPosition"; spacing: 150 }
        }
    }
    // The web view keeps a margin of 100 at its top, and lies under the bar. It lies under the pages of our own
    // too, which are shown only while it has nothing to show.
    Item { objectName: "webViewHolder"; y: 70; width: 1080; height: 1850 }
    // While the page is on its way, a letter in a bottle bobs on the water.
    NewsCard {
        id: loading
        objectName: "newsLoading"
        text: Words.of("news.loading")

        Beat { id: swell; rate: 15 }
        Picture {
            art: "news/bottle#bottle"
            x: 300
            y: 166
            width: 360
            height: 360
            rotation: 6 * Math.sin(swell.time * 1.6)
            transform: Translate { y: 8 * Math.sin(swell.time * 1.6 + 1) }
        }
        Picture { art: "news/bottle#water"; x: 300; y: 166; width: 360; height: 360 }
        Row {
            x: 422
            y: 676
            spacing: 30

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    color: Theme.coral
                    border { color: Theme.ink; width: Theme.outline - 1 }
                    radius: 18
                    width: 36
                    height: 36
                    opacity: Math.floor(swell.time * 4) % 4 > index ? 1 : 0.25
                }
            }
        }
    }
    // When it cannot be had, the bottle has washed up empty. The way back is the bar's, over the failed view.
    NewsCard {
        id: failed
        objectName: "newsFailed"
        text: Words.of("news.failed")

        Picture { art: "news/washed-up"; x: 300; y: 150; width: 360; height: 360 }
    }
    Rectangle {
        width: 1080
        height: 170
        color: Theme.indigoDeep

        Icon { name: "news"; x: 36; y: 30; size: 110 }
        Label {
            x: 168
            y: 40
            width: 480
            height: 90
            size: Theme.titleSize
            color: Theme.paperLight
            horizontalAlignment: Text.AlignLeft
            text: Words.of("header.news")
        }
        ActionButton {
            id: back
            objectName: "NewsPanelBack"
            x: 676
            y: 22
            tone: ActionButton.Quiet
            icon: "back"
            text: Words.of("ui.back")
        }
    }
}
