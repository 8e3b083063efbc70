import QtQuick
import MorQi

// The ribbon that announces a birth or a death.
Picture {
    objectName: "infoTextObj"
    visible: false
    art: "ui/ribbon"
    x: 40
    y: 214
    width: 1000
    height: 170

    Label { objectName: "infoText"; x: 90; y: 28; width: 820; height: 108; size: Theme.bodySize + 2; wrapMode: Text.Wrap }
}
