import QtQuick
import MorQi

// A button of the columns down the tank's edges.
RoundButton {
    width: 156
    size: 136
}
