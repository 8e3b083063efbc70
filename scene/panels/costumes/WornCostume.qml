import QtQuick
import MorQi

// The slip at the head of the wardrobe: what is worn, and the button that takes it off.
Picture {
    id: slip

    required property CostumeOffer offer
    property bool baby
    readonly property var worn: offer.worn
    readonly property bool dressed: worn !== null
    readonly property string remark: {
        if (!worn)
            return Words.of(offer.shelves === "normal" ? "wardrobe.mayCombine" : "wardrobe.choose");
        if (offer.facts.partners.length > 0)
            return Words.of("wardrobe.sparkles");
        if (worn.family === "neko")
            return Words.of("wardrobe.about.cats");
        return worn.family === "combined" ? worn.about : Words.of("wardrobe.worn");
    }

    art: "ui/note"
    width: 800
    height: 190

    Loader {
        x: 10; y: -8; width: 204; height: 196
        active: slip.visible && slip.dressed
        sourceComponent: CostumePicture {
            family: slip.worn?.family ?? "normal"
            number: slip.worn?.number ?? 0
            month: slip.offer.month
            baby: slip.baby
        }
    }
    Icon { name: "hanger"; x: 52; y: 32; size: 120; visible: !slip.dressed }
    Label {
        id: name
        objectName: "wornCostumeName"
        x: 222; y: 12; width: slip.dressed ? 400 : 550; height: 58
        size: Theme.bodySize + 2
        horizontalAlignment: Text.AlignLeft
        text: slip.worn?.name ?? Words.of("wardrobe.nothing")
    }
    Paragraph {
        x: name.x; y: 68; width: name.width; height: 106
        size: Theme.captionSize
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignLeft
        text: slip.remark
    }
    RoundButton {
        objectName: "takeOffButton"
        x: 630; y: 14; width: 156
        visible: slip.dressed
        icon: "hanger"
        text: Words.of("wardrobe.takeOff")
    }
}
