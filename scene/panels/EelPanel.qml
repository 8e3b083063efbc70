import QtQuick
import MorQi

// The eel security's offer, or word that the eels are on duty.
PaperPanel {
    id: panel

    property bool guarding: false

    objectName: "panel23"
    title: Words.of("eels.title")
    length: PaperPanel.Tall

    page: Item {
        Picture {
            art: "ui/vignette"
            x: 40
            y: -6
            width: 720
            height: 396

            EelRig { x: 210; y: 30; pose: ({ chin: 30, nishiki: 30, zebura: 30 }) }
        }
        Paragraph { y: 396; width: 800; height: 120; text: Words.of(panel.guarding ? "eels.onDuty" : "eels.about") }
        Repeater {
            model: [["warning", "eels.whenEnemy"], ["costume", "eels.whenShield"], ["clock", "eels.whenDying"]]

            Item {
                id: occasion

                required property var modelData
                required property int index

                x: 70
                y: 530 + index * 100

                Icon { name: occasion.modelData[0]; size: 84 }
                Label { x: 110; width: 590; height: 84; size: Theme.bodySize; horizontalAlignment: Text.AlignLeft; text: Words.of(occasion.modelData[1]) }
            }
        }
        Note { y: 846; icon: "eel"; text: Words.of("eels.until") }
        Item {
            visible: !panel.guarding

            ActionButton {
                id: call
                objectName: "callEelsButton"
                x: 40
                y: 1072
                width: 720
                tone: ActionButton.Reward
                icon: "eel"
                film: true
                text: Words.of("eels.call")
            }
            Cover { objectName: "ChinanagoAdCover"; anchors.fill: call }
        }
        Item {
            visible: panel.guarding

            Icon { name: "check"; x: 190; y: 1090; size: 90 }
            Label { x: 290; y: 1090; width: 320; height: 90; color: Theme.tealDeep; text: Words.of("eels.allQuiet") }
        }
    }
}
