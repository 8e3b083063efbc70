import QtQuick
import MorQi

// A button of the columns down the tank's edges.
RoundButton {
    width: 164
    size: 136
}
