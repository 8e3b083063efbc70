import QtQuick
import MorQi

// A tile for each costume of a family, or for those numbers that are given as its `model`.
Repeater {
    id: tiles

    required property CostumeOffer offer
    required property string family
    property bool baby: false

    model: Costumes.table[family].length

    CostumeTile {
        required property int modelData

        offer: tiles.offer
        family: tiles.family
        number: modelData
        baby: tiles.baby
    }
}
