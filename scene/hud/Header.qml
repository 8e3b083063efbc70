import QtQuick
import MorQi

// The top of the screen: who lives here, how full it is, the points, and the three standing buttons.
Item {
    readonly property bool showsEgg: ["stage/0", "stage/1", "stage/2"].includes(stage.art) // qmllint disable type

    width: 1080
    height: 230

    Tappable {
        objectName: "profileButton"
        x: 16
        y: 12
        width: 620
        height: 130

        Picture { art: "ui/name-label"; anchors.fill: parent }
        Picture { id: stage; objectName: "_genePanelImage"; art: "stage/0"; x: 26; y: 18; width: 92; height: 92 }
        Label { objectName: "nameText"; text: "MorQi"; x: 140; y: 18; width: 396; height: 80; size: Theme.titleSize }
        Icon { name: "pencil"; x: 542; y: 36; size: 54 }
    }
    Gauge {
        objectName: "hungerSlider"
        x: 80
        y: 160
        width: 234
        height: 48
        value: 1
        fill: fraction > 0.5 ? Theme.leaf : fraction > 0.2 ? Theme.gold : Theme.coral
    }
    Icon { name: "food"; x: 14; y: 142; size: 76 }
    Picture {
        art: "ui/tag-wide"
        x: 344
        y: 153
        width: 290
        height: 62

        Label { objectName: "MorqiPointText"; text: "MP:0"; x: 56; width: 218; height: 60; size: Theme.bodySize }
        Icon { name: "points"; x: -22; y: -4; size: 70 }
    }
    Row {
        x: 1070 - width
        y: 20
        spacing: 4

        RoundButton { objectName: "newsButton"; width: 138; icon: "news"; text: Words.of("header.news") }
        RoundButton { objectName: "recordsButton"; width: 138; icon: "records"; text: Words.of("header.records") }
        RoundButton { objectName: "settingsButton"; width: 138; icon: "settings"; text: Words.of("header.settings") }
    }
}
