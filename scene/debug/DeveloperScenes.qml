import QtQuick
import MorQi

// The blueprints of the developer scenes. Nothing is built until one is opened.
Item {
    component Workbench: PaperPanel { objectName: "developerScene"; visible: true }
    component PictureBench: Workbench {
        property alias source: caption.text

        Picture { art: "ui/tile"; x: 50; width: 700; height: 760 }
        Photo { objectName: "_image"; x: 100; y: 70; width: 600; height: 600 }
        Label { id: caption; y: 780; width: 800; height: 80; size: Theme.bodySize }
    }

    Item {
        objectName: "TextureBlendTest"

        property Component blueprint: Workbench {
            title: "Texture blend"

            Label { objectName: "SSObj"; y: 660; width: 800; height: 70; text: "Hold still…"; visible: false }
            Item {
                objectName: "AlbumImagePanel"
                visible: false

                Photo { objectName: "AlbumImage"; x: 80; width: 640; height: 656 }
            }
            ActionButton { objectName: "FilmingMorukisu"; x: 210; y: 740; icon: "sparkle"; text: "Film" }
        }
    }
    Item {
        objectName: "ImageTest"

        property Component blueprint: PictureBench { title: "Download"; source: "A picture from the service" }
    }
    Item {
        objectName: "SaveFile_Local"

        property Component blueprint: PictureBench { title: "Local file"; source: "DDataPath/test.png in the data folder" }
    }
}
