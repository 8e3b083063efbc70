import QtQuick
import MorQi

// The page of the water tab: the free water change, and the cleaner shrimp.
PaperPanel {
    objectName: "panel0"
    title: Words.of("water.title")
    length: PaperPanel.Tall

    page: Item {
        Row {
            x: 40
            spacing: 60

            Repeater {
                model: [["fresh", "water.clean"], ["murky", "water.murky"], ["foul", "water.foul"]]

                Picture {
                    id: jar

                    required property var modelData

                    art: "ui/jar-" + modelData[0]
                    width: 200
                    height: 220

                    Label { y: 220; width: 200; height: 46; size: Theme.captionSize; color: Theme.inkSoft; text: Words.of(jar.modelData[1]) }
                }
            }
        }
        Paragraph { y: 276; width: 800; height: 150; text: Words.of("water.about") }
        ActionButton { objectName: "cleanWaterButton"; x: 40; y: 436; width: 720; icon: "water"; text: Words.of("water.change") }

        Heading { y: 604; text: Words.of("water.shrimp") }
        Note { y: 676; icon: "shrimp"; text: Words.of("water.shrimpAbout") }
        ActionButton {
            objectName: "callShrimpButton"
            y: 904
            width: 630
            tone: ActionButton.Reward
            icon: "shrimp"
            film: true
            text: Words.of("water.call")
        }
        Cover { objectName: "EbiAdCover"; y: 904; width: 630; height: 130 }
        RoundButton { objectName: "EbiTicketButton"; x: 644; y: 892; width: 156; icon: "ticket"; text: Words.of("ticket.button") }
        Label { y: 1062; width: 800; height: 110; visible: !atWork.visible; size: 34; color: Theme.inkSoft; text: Words.of("water.noShrimp") }
        // A shrimp is at work for as long as its time is told.
        Item {
            id: atWork
            y: 1062
            visible: timeLeft.text !== ""

            TimeTag { id: timeLeft; textName: "AutoCleanText"; y: 62 - height / 2; width: 330 }
            ActionButton {
                objectName: "sendShrimpHomeButton"
                x: 346
                width: 420
                tone: ActionButton.Quiet
                icon: "home"
                text: Words.of("water.sendHome")
            }
        }
    }
}
