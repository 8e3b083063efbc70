import QtQuick
import MorQi

// A notebook page that slides in over the tank and blocks everything under it. Children go on the page, and
// so does `page`, which is built only when the page is first opened or a rule asks for an object on it: most
// pages are never opened in a visit, and the game starts sooner without them. It lies under the children.
LazyItem {
    id: panel

    enum Length { Short, Medium, Tall }

    default property alias content: body.data
    property alias page: body.look
    property string title
    // Names the title, for a rule that writes it.
    property string titleName
    property int length: PaperPanel.Medium
    // False for a page that can only be left by one of its own choices.
    property bool hasBack: true
    property bool slides: true
    property string backText: Words.of("ui.back")
    property string backIcon: "back"
    // The back button, once the paper is built.
    property Item backButton: null

    // What Escape does while this is the topmost page.
    function goBack() {
        if (hasBack && backButton?.enabled)
            backButton.tapped();
    }

    width: 1080
    height: 1920
    visible: false
    opacity: OpenPages.covers(panel) ? 0 : 1
    onVisibleChanged: {
        OpenPages.setOpen(panel, visible);
        visible && slides ? slideIn.restart() : slideIn.complete();
    }
    Component.onDestruction: OpenPages.setOpen(panel, false)

    look: Rectangle {
        color: Qt.alpha(Theme.indigoDeep, 0.6)

        MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: wheel => wheel.accepted = true }
    }
    Item {
        x: 60
        y: [500, 380, 240][panel.length]
        width: 960
        height: [800, 1120, 1440][panel.length]
        transform: Translate { id: slide }

        // The paper, its title and its back button, which are built with the page.
        LazyItem {
            anchors.fill: parent
            holdsNames: true
            look: Picture {
                art: ["ui/page-short", "ui/page-medium", "ui/page-tall"][panel.length]

                Picture {
                    art: "ui/title"
                    x: 150
                    y: 4
                    width: 660
                    height: 130

                    // A title far too long for one line takes two of even length, rather than shrinking to a whisper.
                    TextMetrics { id: oneLine; font.family: Words.font; font.bold: Words.language !== 0; font.pixelSize: Theme.titleSize; text: heading.text }
                    Label {
                        id: heading
                        readonly property bool twoLines: oneLine.advanceWidth > 560 * 1.6

                        objectName: panel.titleName
                        text: panel.title
                        x: twoLines ? 120 : 50
                        y: 22
                        width: twoLines ? 420 : 560
                        height: 82
                        size: Theme.titleSize
                        wrapMode: twoLines ? Text.WordWrap : Text.NoWrap
                        maximumLineCount: 2
                        lineHeight: twoLines ? 0.9 : 1
                    }
                }
                ActionButton {
                    objectName: panel.objectName ? panel.objectName + "Back" : ""
                    visible: panel.hasBack
                    x: 290
                    y: parent.height + 4
                    tone: ActionButton.Quiet
                    icon: panel.backIcon
                    text: panel.backText
                    Component.onCompleted: panel.backButton = this
                }
            }
        }
        LazyItem { id: body; x: 92; y: 160; width: 800; height: parent.height - 220; holdsNames: true }
    }
    NumberAnimation { id: slideIn; target: slide; property: "y"; from: 110; to: 0; duration: 200; easing.type: Easing.OutCubic }
}
