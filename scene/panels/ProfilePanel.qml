import QtQuick
import MorQi

// The specimen card: a portrait, the generation and the name.
PaperPanel {
    objectName: "panel5"
    title: Words.of("profile.title")
    length: PaperPanel.Tall

    page: Item {
        Picture {
            art: "ui/photo"
            y: 10
            width: 800
            height: 600

            Portrait { objectName: "GenePanelImg"; x: 20; y: 18 }
            Picture { art: "ui/photo-corners"; anchors.fill: parent }
        }
        Picture {
            art: "ui/seal"
            x: 570
            y: 510
            width: 220
            height: 220

            Label { x: 42; y: 54; width: 136; height: 40; size: Theme.captionSize; color: Theme.coralShade; text: Words.of("profile.generation") }
            Label { objectName: "GenePanelTxt"; text: "1"; x: 40; y: 84; width: 140; height: 100; size: 84; color: Theme.coralShade }
        }
        Heading { y: 750; text: Words.of("profile.name") }
        InputField { objectName: "inputField_name"; x: 40; y: 830; width: 720; height: 140; readOnly: true }
        ActionButton { objectName: "namePanel_edit"; x: 130; y: 1020; width: 540; tone: ActionButton.Reward; icon: "pencil"; text: Words.of("profile.edit") }
        ActionButton { objectName: "namePanel_done"; visible: false; x: 130; y: 1020; width: 540; icon: "check"; text: Words.of("profile.done") }
    }
}
