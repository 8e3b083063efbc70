import QtQuick
import MorQi

// The player's ornaments. They stand on the sand, behind everything that lives.
Item {
    objectName: "OkimonoParent"
    width: 1080
    height: 1920

    Item {
        objectName: "OkimonoPrefab"

        property Component blueprint: Photo {}
    }
    Picture { objectName: "OkimonoObjList0"; art: "ornaments/amphora"; x: 0; y: 1366; width: 200; height: 200; visible: false }
}
