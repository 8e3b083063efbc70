import QtQuick
import MorQi

// The news from Headquarters: a web page under a bar with the way back.
Rectangle {
    function goBack() { back.tapped(); }

    objectName: "NewsPanel"
    width: 1080
    height: 1920
    visible: false
    color: Theme.paper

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
    Item {
        objectName: "newsLoading"
        y: 760
        visible: false

        Icon { name: "news"; x: 440; size: 200 }
        Label { x: 140; y: 230; width: 800; height: 90; text: Words.of("news.loading") }
    }
    Item {
        objectName: "newsFailed"
        y: 760
        visible: false

        Icon { name: "warning"; x: 440; size: 200 }
        Paragraph { x: 140; y: 230; width: 800; height: 180; text: Words.of("news.failed") }
    }
    // The web view keeps a margin of 100 at its top.
    Item { objectName: "webViewHolder"; y: 70; width: 1080; height: 1850 }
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
