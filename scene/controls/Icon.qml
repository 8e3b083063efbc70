import QtQuick
import MorQi

// One of the drawings in assets/art/icons.
Picture {
    property string name
    property real size: 96

    art: name ? "icons/" + name : ""
    width: size
    height: size
}
