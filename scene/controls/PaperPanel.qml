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
    property alias title: heading.text
    // Names the title, for a rule that writes it.
    property alias titleName: heading.objectName
    property int length: PaperPanel.Medium
    // False for a page that can only be left by one of its own choices.
    property bool hasBack: true
    property bool slides: true
    property alias backText: back.text
    property alias backIcon: back.icon

    // What Escape does while this is the topmost page.
    function goBack() {
        if (hasBack && back.enabled)
            back.tapped();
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
    Picture {
        art: ["ui/page-short", "ui/page-medium", "ui/page-tall"][panel.length]
        x: 60
        y: [500, 380, 240][panel.length]
        width: 960
        height: [800, 1120, 1440][panel.length]
        transform: Translate { id: slide }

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
        LazyItem { id: body; x: 92; y: 160; width: 800; height: parent.height - 220; holdsNames: true }
        ActionButton {
            id: back
            objectName: panel.objectName ? panel.objectName + "Back" : ""
            visible: panel.hasBack
            x: 290
            y: parent.height + 4
            tone: ActionButton.Quiet
            icon: "back"
            text: Words.of("ui.back")
        }
    }
    NumberAnimation { id: slideIn; target: slide; property: "y"; from: 110; to: 0; duration: 200; easing.type: Easing.OutCubic }
}
