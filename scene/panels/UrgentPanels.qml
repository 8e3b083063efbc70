import QtQuick
import MorQi

// The pages that lie over all others: a death with its choices, and trouble with the saved game.
Item {
    readonly property alias mourning: gameOver.visible

    width: 1080
    height: 1920

    GameOverPanel { id: gameOver }
    ConfirmPanel {
        objectName: "GameOverCheckPanel"
        title: Words.of("startOver.title")
        picture: "egg"
        text: Words.of("startOver.about")
        confirmName: "resetDataButton"
        confirmText: Words.of("startOver.confirm")
        length: PaperPanel.Medium

        Heading { y: 640; text: Words.of("startOver.instead") }
        ActionButton {
            id: reviveInstead
            objectName: "reviveInsteadButton"
            x: 80
            y: 736
            width: 640
            tone: ActionButton.Reward
            icon: "heart"
            film: true
            text: Words.of("gameOver.revive")
        }
        Cover { objectName: "ConfirmRevivalAdCover"; anchors.fill: reviveInstead }
    }
    RewardPanel {
        objectName: "RevivalPanel"
        title: Words.of("revival.title")
        picture: "heart"
        text: Words.of("revival.about")
        confirmName: "revivalButton"
        confirmText: Words.of("revival.confirm")
        confirmIcon: "heart"
    }
    PaperPanel {
        objectName: "messagePanel"
        title: Words.of("message.title")
        length: PaperPanel.Short
        backText: Words.of("ui.close")
        backIcon: "check"

        Icon { name: "warning"; x: 320; size: 160 }
        Paragraph { objectName: "messageText"; y: 180; width: 800; height: 380 }
    }
}
