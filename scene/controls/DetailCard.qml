import QtQuick
import MorQi

// The page on which a thing is bought: its picture, name (the title), description and price.
// A rule chooses the thing by writing the `art` of the object called `cardName`, which is read here as `subject`.
PaperPanel {
    // Further facts about the thing go in a strip of 800 × 110 under its description.
    default property alias facts: strip.data
    readonly property alias subject: card.art
    property alias cardName: card.objectName
    property alias picture: drawing.art
    property alias description: words.text
    property alias price: tag.price
    property alias buyName: buy.objectName
    property alias buyText: buy.text
    property alias buyIcon: buy.icon
    // Says why, while a rule has disabled the buy button.
    property alias refusal: reason.text

    Item {
        id: card

        property string art

        width: 800
        height: 740

        Picture { art: "ui/plate"; x: 172; width: 456; height: 380 }
        Picture { id: drawing; x: 220; y: 6; width: 360; height: 360 }
        Paragraph { id: words; y: 396; width: 800; height: 210 }
        Item { id: strip; y: 620; width: 800; height: 110 }
    }
    PriceTag { id: tag; x: 20; y: 766; width: 300; height: 88 }
    ActionButton { id: buy; x: 350; y: 750; width: 410; icon: "check" }
    Label { id: reason; y: 880; width: 760; height: 44; visible: !buy.enabled; size: Theme.captionSize; color: Theme.coralShade }
}
