import QtQuick
import MorQi

// The illustration of one lesson of the guide.
Picture {
    property string topic

    art: "ui/vignette"
    width: 800
    height: 440
}
