import QtQuick
import MorQi

// The babysitter's page: her offer, or during a stay the time left.
PaperPanel {
    id: panel

    property bool staying: false
    property alias timeLeft: time.text

    objectName: "panel8"
    title: Words.of("sitter.title")

    BabysitterRig {
        localX: 10
        localY: 160
        scaleX: 0.68
        scaleY: 0.68
        // The curtain is drawn while the baby is in.
        pose: ({ item0: 30, kabuseru: panel.staying ? 30 : -30 })
    }
    Note { y: 430; icon: "babysitter"; text: Words.of(panel.staying ? "sitter.staying" : "sitter.about") }

    Item {
        visible: !panel.staying

        Paragraph { y: 640; width: 800; height: 110; size: 34; color: Theme.inkSoft; text: Words.of("sitter.fee") }
        ActionButton {
            objectName: "callBabySitterButton"
            x: 40
            y: 762
            width: 720
            tone: ActionButton.Reward
            icon: "scallop"
            film: true
            text: Words.of("sitter.getScallop")
        }
        Cover { objectName: "HotateAdCover"; x: 40; y: 762; width: 720; height: 130 }
    }
    Item {
        visible: panel.staying

        TimeTag { id: time; x: 230; y: 760 - height / 2; width: 340 }
    }
}
