import QtQuick
import MorQi

// The share sheet: the picture file as it was written, its text, and where they can go.
PaperPanel {
    objectName: "sharePanel"
    title: Words.of("share.title")
    length: PaperPanel.Tall

    page: Item {
        FramedPhoto {
            y: 10

            Image {
                objectName: "shareImage"

                // The path of the file.
                property string art

                anchors.fill: parent
                source: art ? "file://" + art.split("/").map(encodeURIComponent).join("/") : ""
                // The software renderer scales a large picture coarsely, so it is read at the size it is seen.
                sourceSize.width: width * Screen.devicePixelRatio * Math.min(Window.width / 1080, Window.height / 1920)
                cache: false
            }
        }
        Picture {
            art: "ui/note"
            y: 630
            width: 800
            height: 160

            Paragraph { objectName: "shareText"; anchors { fill: parent; margins: 18 } font.bold: false; color: Theme.tealDeep }
        }
        ActionButton { objectName: "shareCopyPictureButton"; y: 820; width: 390; tone: ActionButton.Quiet; icon: "copy"; text: Words.of("share.copyPicture") }
        ActionButton { objectName: "shareCopyTextButton"; x: 410; y: 820; width: 390; tone: ActionButton.Quiet; icon: "chat"; text: Words.of("share.copyText") }
        ActionButton { objectName: "shareSaveButton"; x: 80; y: 966; width: 640; icon: "folder"; text: Words.of("share.save") }
        Paragraph { objectName: "shareStatus"; x: 70; y: 1106; width: 660; height: 116; size: Theme.captionSize; color: Theme.inkSoft }
    }
}
