import QtQuick
import MorQi

// A price in MP beside a coin. A price of nothing reads "Free".
Item {
    id: tag

    property int price
    // For a price that is only the least that may be asked.
    property bool orMore: false

    width: 210
    height: 56

    Icon { name: "points"; size: tag.height }
    Label {
        anchors.fill: parent
        leftPadding: tag.height + 6
        size: tag.height * 0.62
        text: tag.price > 0 ? Words.of(tag.orMore ? "ui.priceOrMore" : "ui.price").arg(tag.price) : Words.of("ui.free")
    }
}
