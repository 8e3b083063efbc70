import QtQuick
import MorQi

// One costume on a shelf. Its face is built only while it is seen.
Tappable {
    id: tile

    required property CostumeOffer offer
    required property string family
    required property int number
    // Night costumes are modelled by whoever will sleep in them.
    property bool baby: false
    // For a costume that the calendar opens and closes: the name of the picture that it writes, and the text
    // that stands in for the price while that picture is "calendar".
    property alias dateName: date.objectName
    property string closedText

    objectName: family + "Costume" + number
    width: 256
    height: 340

    Loader {
        id: date

        property string art: "costume"

        active: tile.visible
        sourceComponent: Item {
            id: face

            readonly property bool closed: date.art === "calendar"
            readonly property var costume: tile.offer.describe(tile.family, tile.number)
            readonly property bool combines: costume.combines

            Picture { art: "ui/tile"; width: 256; height: 340 }
            Picture { art: "ui/plate"; x: 20; y: 20; width: 216; height: 180 }
            CostumePicture {
                x: 14; y: 22; width: 228; height: 174
                family: tile.family
                number: tile.number
                baby: tile.baby
                month: face.closed ? 0 : tile.offer.month
            }
            Label {
                x: 16; y: 200; width: 224; height: 56
                size: 34
                text: face.closed ? face.costume.plainName : face.costume.name
            }
            PriceTag {
                x: 30; y: 260; width: 196; height: 50
                visible: !face.closed
                price: face.costume.price
                orMore: face.costume.potLuck
            }
            Label {
                x: 20; y: 260; width: 216; height: 50
                visible: face.closed
                size: Theme.captionSize
                text: tile.closedText
            }
            Picture { art: "ui/tape"; x: 78; y: -14; width: 100; height: 40 }
            Picture {
                art: "ui/round"
                recolor: face.combines ? { "#fbf2dc": Theme.tealDeep } : {}
                x: 186; y: -14; width: 80; height: 80
                visible: face.costume.isWorn || face.combines

                Icon { name: face.combines ? "sparkle" : "check"; x: 12; y: 8; size: 56 }
            }
        }
    }
}
