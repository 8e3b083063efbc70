import QtQuick
import MorQi

// Each film of the Research Headquarters, at five of its moments.
Rectangle {
    readonly property var moments: [0.6, 2.3, 3.2, 4.2, 5.6]

    width: 2700
    height: 2040
    color: Theme.indigoDeep

    Repeater {
        model: 15

        Item {
            required property int index

            x: index % 5 * 540
            y: Math.floor(index / 5) * 680
            scale: 0.49

            BulletinFilm { reel: Math.floor(parent.index / 5); time: parent.parent.moments[parent.index % 5] }
        }
    }
}
