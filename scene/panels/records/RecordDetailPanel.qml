import QtQuick
import MorQi

// One past life: its picture, its name, how often it died and how large it grew.
PaperPanel {
    objectName: "geneDetailObject"
    title: Words.of("records.detail")
    length: PaperPanel.Tall

    component Fact: Picture {
        property alias heading: caption.text
        property alias valueName: value.objectName

        art: "records/fact"
        y: 830
        width: 390
        height: 190

        Label { id: caption; x: 66; y: 14; width: 296; height: 50; size: 34; color: Theme.tealDeep }
        Label { id: value; x: 66; y: 74; width: 296; height: 96; size: 64 }
    }

    page: Item {
        FramedPhoto {
            y: 10

            Portrait { objectName: "geneDetailImage"; art: "old/0" }
        }
        Picture {
            art: "ui/seal"
            x: 590
            y: 560
            width: 220
            height: 220

            Label { x: 42; y: 54; width: 136; height: 40; size: Theme.captionSize; color: Theme.coralShade; text: Words.of("profile.generation") }
            Label { objectName: "geneDetailNumber"; x: 40; y: 84; width: 140; height: 100; size: 84; color: Theme.coralShade }
        }
        Label { objectName: "geneDetailName"; x: 10; y: 650; width: 560; height: 110; size: 76; horizontalAlignment: Text.AlignLeft }
        Item {
            y: 764
            width: 570
            height: 16
            clip: true

            Picture { art: "ui/rule"; width: 800; height: 16 }
        }
        Fact { heading: Words.of("records.deaths"); valueName: "geneDetailDeathCount" }
        Fact { x: 410; heading: Words.of("records.size"); valueName: "geneMorQiSize" }
        ActionButton { objectName: "shareButton"; x: 130; y: 1070; width: 540; icon: "share"; text: Words.of("share.title") }

        Item {
            objectName: "portraitStudio"

            // Twice the size of the photograph above, which is large enough to post or to print.
            property Component blueprint: Item {
                property alias art: portrait.art

                width: 1520
                height: 1120

                Portrait { id: portrait; anchors.fill: parent }
            }
        }
    }
}
