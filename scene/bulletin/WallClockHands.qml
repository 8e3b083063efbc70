import QtQuick
import MorQi

// The hands of the laboratory's clock.
Item {
    id: hands

    property real hour: 3

    component Hand: Rectangle {
        x: -width / 2
        y: -height + width / 2
        radius: width / 2
        color: Theme.ink
        antialiasing: true
    }

    x: 528
    y: 124

    Item { rotation: hands.hour * 30; Hand { width: 9; height: 32 } }
    Item { rotation: hands.hour * 360; Hand { width: 6; height: 44 } }
}
