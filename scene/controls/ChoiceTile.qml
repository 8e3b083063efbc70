import QtQuick
import MorQi

// A specimen card to choose from: a picture, its name and its price.
Tappable {
    id: tile

    property string art
    property string text
    property int price

    width: 256
    height: 340

    look: Item {
        Picture { art: "ui/tile"; anchors.fill: parent }
        Picture { art: "ui/plate"; x: 20; y: 20; width: 216; height: 180 }
        Picture { art: tile.art; x: 33; y: 14; width: 190; height: 190 }
        Label { text: tile.text; x: 16; y: 200; width: 224; height: 56; size: 34 }
        PriceTag { price: tile.price; x: 30; y: 260; width: 196; height: 50 }
        Picture { art: "ui/tape"; x: 78; y: -14; width: 100; height: 40 }
    }
}
