import QtQuick
import MorQi

// The guide that a new player sees first: one illustrated lesson to a page.
PaperPanel {
    id: panel

    readonly property var lessons: [
        { topic: "feed", noteIcon: "points" },
        { topic: "water", noteIcon: "shrimp" },
        { topic: "enemy", noteIcon: "costume" },
        { topic: "sleep", noteIcon: "clock" }
    ]

    objectName: "HowUsePanel"
    title: Words.of("howTo.title")
    length: PaperPanel.Tall
    // A new game builds its scene several times, and the guide must seem to stay put.
    slides: false
    backText: Words.of("ui.close")
    backIcon: "check"

    page: Item {
        Connections {
            target: panel
            function onVisibleChanged() {
                if (panel.visible)
                    pager.turnTo(0);
            }
        }
        Pager {
            id: pager
            name: "howTo"
            anchors.fill: parent
            turnsItself: true
            count: panel.lessons.length
            page: LazyItem {
                id: page

                required property int index
                readonly property var lesson: panel.lessons[index]
                readonly property string key: "howTo." + lesson.topic

                look: Item {
                    HowToPicture { topic: page.lesson.topic }
                    Label { y: 460; width: 800; height: 80; size: 50; color: Theme.tealDeep; text: Words.of(page.key + ".title") }
                    Paragraph { x: 10; y: 546; width: 780; height: 290; text: Words.of(page.key + ".about") }
                    Note { y: 856; icon: page.lesson.noteIcon; text: Words.of(page.key + ".note") }
                }
            }
        }
    }
}
