import QtQuick
import MorQi

// A page about one badge, with the objects NAMEImage, NAMETitle and NAMEDescription.
PaperPanel {
    id: panel

    required property string name
    // A new badge springs onto the page among confetti. An old one lies on its cushion.
    property bool isNew: false

    title: Words.of(isNew ? "badges.new" : "records.badges")
    length: PaperPanel.Tall

    page: Item {
        Picture { art: panel.isNew ? "records/fanfare" : "records/cushion"; x: -40; y: 30; width: 880; height: 726 }
        Picture {
            id: badge
            objectName: panel.name + "Image"
            x: 400 - width / 2
            y: 393 - height / 2
            width: panel.isNew ? 540 : 440
            height: width

            NumberAnimation on scale { running: panel.isNew && panel.visible; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack }
        }
        Picture {
            art: "ui/ribbon"
            y: 760
            width: 800
            height: 136

            Label { objectName: panel.name + "Title"; x: 80; y: 20; width: 640; height: 90; size: Theme.titleSize }
        }
        Paragraph { objectName: panel.name + "Description"; x: 50; y: 920; width: 700; height: 240; size: Theme.labelSize }
    }
}
