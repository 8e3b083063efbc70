import QtQuick
import MorQi

// The garden eels' corner of the sand. While the easel stands there they keep their heads below its picture.
Item {
    property bool easelUp: false

    x: 700
    y: easelUp ? 1225 : 1170
    width: 300
    height: 340
    transformOrigin: Item.BottomRight
    scale: easelUp ? 0.62 : 1

    EelRig { objectName: "ChinnanagoObj"; visible: false }
}
