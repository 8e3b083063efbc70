import QtQuick
import MorQi

// A price in MP beside a coin. A price of nothing reads "Free".
Item {
    id: tag

    property int price

    width: 210
    height: 56

    Icon { name: "points"; size: tag.height }
    Label {
        anchors.fill: parent
        leftPadding: tag.height + 6
        size: tag.height * 0.62
        text: tag.price > 0 ? Words.of("ui.price").arg(tag.price) : Words.of("ui.free")
    }
}
