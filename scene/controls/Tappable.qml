import QtQuick
import MorQi

// The base of everything that can be tapped. It dips under the finger, and is dimmed while not enabled.
LazyItem {
    id: control

    signal tapped

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    opacity: enabled ? 1 : 0.55
    transform: Translate { y: area.containsPress ? 7 : 0 }

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: control.tapped()
    }
}
