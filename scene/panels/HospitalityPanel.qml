import QtQuick
import MorQi

// The truck's menu: four sets to treat a visiting friend to.
PaperPanel {
    id: panel

    readonly property var sets: ["drink", "beer", "marshmallow", "sushi"]
    readonly property string chosen: sets[info.art.slice(-1)]

    component Order: ActionButton {
        x: 40
        y: 930
        width: 720
        visible: false
    }

    objectName: "panel7"
    title: Words.of("hospitality.title")
    length: PaperPanel.Tall

    // Out of the page, since the title reads it.
    Picture { id: info; objectName: "hospitalityInfoImage"; art: "hospitality/item0"; x: 250; y: 404; width: 300; height: 300 }

    page: Item {
        Paragraph { width: 800; height: 110; size: 34; text: Words.of("hospitality.about") }
        Row {
            x: 4
            y: 124
            spacing: 16

            Repeater {
                model: panel.sets.length

                Tappable {
                    id: choice

                    required property int index

                    objectName: "hospitalityChoice" + index
                    width: 186
                    height: 186

                    Rectangle {
                        // The rules write "selected" or "unselected".
                        property string art: "unselected"

                        objectName: "ButtonBackImageList" + choice.index
                        anchors.fill: parent
                        radius: 34
                        color: art === "selected" ? Theme.gold : Theme.paperShade
                        border { color: Theme.ink; width: art === "selected" ? Theme.outline : 0 }
                    }
                    Picture { art: "hospitality/item" + choice.index; anchors { fill: parent; margins: 10 } }
                }
            }
        }

        Heading { y: 336; text: Words.of("hospitality." + panel.chosen + ".name") }
        Note {
            y: 710
            icon: panel.chosen === "marshmallow" ? "tap" : "hospitality"
            text: Words.of("hospitality." + panel.chosen + ".about")
        }

        Order { objectName: "SetButton"; icon: "check"; text: Words.of("hospitality.order") }
        Order { objectName: "TidyButton"; icon: "home"; text: Words.of("hospitality.tidy") }
        Order {
            objectName: "convertButton"
            icon: enabled ? "home" : "clock"
            text: Words.of(enabled ? "hospitality.tidy" : "hospitality.busy")
        }
        ActionButton {
            objectName: "hospitalityLinkButton"
            x: 140
            y: 1080
            width: 520
            tone: ActionButton.Quiet
            icon: "friends"
            text: Words.of("hospitality.link")
        }
    }
}
