import QtQuick
import MorQi

// Every page that opens over the tank, from the lowest to the topmost. All start hidden.
Item {
    id: panels

    property bool babysat: false
    property string babysitterTime
    property bool eelsOnDuty: false

    width: 1080
    height: 1920

    WaterPanel {}
    FoodPanel {}
    FoodCard {}
    CostumePanel { id: wardrobe }
    CostumeCard { offer: wardrobe.offer }
    SettingsPanel {}
    ProfilePanel {}
    ToysPanel {}
    HospitalityPanel {}
    BabysitterPanel { staying: panels.babysat; timeLeft: panels.babysitterTime }
    EelPanel { onDuty: panels.eelsOnDuty }
    EelsUnavailablePanel {}
    ConfirmPanel {
        objectName: "HotatePanel"
        title: Words.of("scallop.title")
        picture: "scallop"
        text: Words.of("scallop.about")
        confirmName: "comeBabySitterButton"
        confirmText: Words.of("scallop.call")
        confirmIcon: "babysitter"
        confirmTone: ActionButton.Reward
    }
    ConfirmPanel {
        objectName: "EbiPanel"
        title: Words.of("shrimp.title")
        picture: "shrimp"
        text: Words.of("shrimp.about")
        confirmName: "autoCleanWaterButton"
        confirmText: Words.of("shrimp.letIn")
        confirmIcon: "water"
        confirmTone: ActionButton.Reward
    }
    ConfirmPanel {
        objectName: "SuicidePanel"
        title: Words.of("reset.title")
        picture: "warning"
        text: Words.of("reset.about")
        confirmName: "suicideButton"
        confirmText: Words.of("reset.confirm")
        confirmIcon: "egg"
    }
    HowToPanel {}
    GameOverPanel {}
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
    ConfirmPanel {
        objectName: "RevivalPanel"
        title: Words.of("revival.title")
        picture: "heart"
        text: Words.of("revival.about")
        confirmName: "revivalButton"
        confirmText: Words.of("revival.confirm")
        confirmIcon: "heart"
        confirmTone: ActionButton.Reward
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
