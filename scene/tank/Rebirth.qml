import QtQuick
import MorQi

// The rebirth show: a light gathers round the creature, and an egg is left in its place.
Item {
    readonly property alias playing: light.visible

    width: 1080
    height: 1920

    Egg { objectName: "eggDummy"; visible: false; localX: 0; localY: 0 }
    RebirthGlow { id: light; objectName: "shinka"; visible: false; localX: 0; localY: 0 }
}
