import QtQuick
import MorQi

// Shown while the creature is dead. It has no way back: the player revives it or starts again.
PaperPanel {
    objectName: "GameOverPanel"
    title: Words.of("gameOver.title")
    hasBack: false

    page: Item {
        Picture {
            art: "ui/vignette"
            recolor: ({ "#8fd3cb": "#7f8cc4", "#74c2bd": "#6f78b8", "#5aacac": "#5d66a6" })
            x: 40
            y: -6
            width: 720
            height: 396

            Picture { art: "ui/memorial"; anchors.fill: parent }
        }
        Paragraph { y: 400; width: 800; height: 200; text: Words.of("gameOver.about") }
        ActionButton {
            id: revive
            objectName: "reviveButton"
            x: 60
            y: 614
            width: 680
            tone: ActionButton.Reward
            icon: "heart"
            film: true
            text: Words.of("gameOver.revive")
        }
        ActionButton {
            id: startOver
            objectName: "startOverButton"
            x: 60
            y: 764
            width: 680
            tone: ActionButton.Quiet
            icon: "egg"
            text: Words.of("gameOver.startOver")
        }
        Cover { objectName: "RevivalAdCover"; anchors.fill: revive }
        // These two can shut both choices. Every death opens them again.
        Cover { objectName: "coverImageObj_1"; anchors.fill: revive }
        Cover { objectName: "coverImageObj_2"; anchors.fill: startOver }
    }
}
