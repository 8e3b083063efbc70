import QtQuick
import MorQi

// The record book: every past life, pegged up three to a line, with the newest line at the top.
PaperPanel {
    objectName: "panel4"
    titleName: "historyTitleText"
    length: PaperPanel.Tall

    page: Item {
        Rectangle {
            x: 4
            y: 10
            width: 792
            height: 1040
            color: Theme.tealDeep
            clip: true

            ListView {
                id: book
                objectName: "geneRecordList"

                property var entries: []
                property int choice
                signal chosen

                readonly property int rows: Math.max(1, Math.ceil(entries.length / 3))

                // The lines are drawn larger than they are shown.
                width: 1200
                height: parent.height / scale
                scale: parent.width / width
                transformOrigin: Item.TopLeft
                // A portrait that is out of view would still be built, so only the lines in or near view exist, and
                // none while the book is shut.
                model: visible ? rows : 0
                displayMarginBeginning: 300
                displayMarginEnd: 300
                cacheBuffer: 0
                topMargin: 20
                boundsBehavior: Flickable.StopAtBounds
                maximumFlickVelocity: 6000

                delegate: MorQiRecords {
                    required property int index

                    entries: book.entries
                    first: 3 * (book.rows - 1 - index)
                    onChosen: record => {
                        book.choice = record;
                        book.chosen();
                    }
                }
            }
            Paragraph {
                visible: book.entries.length === 0
                x: 70
                y: 440
                width: 652
                height: 360
                color: Theme.paper
                text: Words.of("records.empty")
            }
        }
        Picture { art: "records/album"; x: -20; y: -10; width: 840; height: 1080 }

        // A bookmark, to drag through a thick book.
        Item {
            id: track

            readonly property real travel: height - bookmark.height
            readonly property real reach: book.contentHeight + book.topMargin - book.height

            x: 800
            y: 50
            width: Theme.touchSize
            height: 960
            visible: book.rows > 5

            Picture {
                id: bookmark
                art: "records/bookmark"
                y: track.reach > 0 ? track.travel * (book.contentY - book.originY + book.topMargin) / track.reach : 0
                width: 120
                height: 120

                Label {
                    x: 10
                    y: 34
                    width: 82
                    height: 50
                    size: Theme.bodySize
                    color: Theme.paperLight
                    text: Math.max(1, Math.round(book.entries.length * (1 - bookmark.y / track.travel)))
                }
            }
            MouseArea {
                objectName: "recordBookmark"

                function follow(mouse) {
                    const share = Math.min(1, Math.max(0, (mouse.y - bookmark.height / 2) / track.travel));
                    book.cancelFlick();
                    book.contentY = book.originY - book.topMargin + share * track.reach;
                }

                anchors.fill: parent
                cursorShape: Qt.SizeVerCursor
                onPressed: mouse => follow(mouse)
                onPositionChanged: mouse => follow(mouse)
            }
        }
        ActionButton { objectName: "badgesButton"; x: 80; y: 1090; width: 640; tone: ActionButton.Reward; icon: "badge"; text: Words.of("records.badges") }
    }
}
