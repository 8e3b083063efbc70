import QtQuick
import MorQi

// Lies over a control, swallows its taps and shows a padlock. It is hidden until a rule shows it.
LazyItem {
    id: cover

    // The outline of what it covers: "ui/button", "ui/button-wide" or "ui/round". Empty leaves the look to its children.
    property string shape: width > 520 ? "ui/button-wide" : "ui/button"
    // Where that outline lies, when it is smaller than the cover.
    property rect face: Qt.rect(0, 0, width, height)

    visible: false

    look: Item {
        MouseArea { anchors.fill: parent }
        Picture {
            art: cover.shape
            visible: cover.shape !== ""
            recolor: ({ "#f0765c": "#b9ac9b", "#cc5647": "#9a8c7c", "#fbf2dc": "#b9ac9b", "#eddcb8": "#9a8c7c" })
            opacity: 0.6
            x: cover.face.x
            y: cover.face.y
            width: cover.face.width
            height: cover.face.height
        }
        // Over the icon of what it covers, so that the label can still be read.
        Icon { name: "lock"; visible: cover.shape !== ""; x: cover.face.x + 28; y: cover.face.y + 16; size: 84 }
    }
}
