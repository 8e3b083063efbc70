import QtQuick
import MorQi

// The look of a tab: an index card with an icon above a coloured band.
Picture {
    id: face

    property alias icon: picture.name
    property alias text: label.text
    property color band: Theme.tealDeep
    property color halo: Theme.tealLight
    property color card: Theme.paper

    art: "ui/tab"
    recolor: ({ "#23707a": band, "#a5ded2": halo, "#fbf2dc": card })
    width: 340
    height: 246

    Icon { id: picture; x: 104; y: 24; size: 132 }
    Label { id: label; x: 24; y: 168; width: 292; height: 64; color: Theme.paperLight }
}
