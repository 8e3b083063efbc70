import QtQuick
import MorQi

// A tab that cannot be used now: faded, taped shut and padlocked.
Cover {
    property alias icon: picture.name
    property alias text: face.text

    shape: ""
    width: face.width
    height: face.height

    TabFace { id: face; band: "#8d8175"; halo: "#c4b8a5"; card: "#d5cab6" }
    Icon { id: picture; x: 104; y: 24; size: 132; opacity: 0.35 }
    Icon { name: "lock"; x: 214; y: 70; size: 88 }
}
