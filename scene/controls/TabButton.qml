import QtQuick
import MorQi

// One of the three large tabs under the tank.
Tappable {
    property alias icon: face.icon
    property alias text: face.text
    property alias band: face.band
    property alias halo: face.halo

    width: face.width
    height: face.height

    TabFace { id: face }
}
