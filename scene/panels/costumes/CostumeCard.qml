import QtQuick
import MorQi

// One costume: what it looks like, what it does, what it takes the place of, and what it costs.
PaperPanel {
    id: card

    required property CostumeOffer offer
    readonly property var costume: offer.describe(subject.art.split("/")[0], Number(subject.art.split("/")[1]))
    readonly property bool forNight: costume.family === "night"

    // What the costume does for the creature's safety. March's minutes time no alert.
    readonly property string power: {
        if (costume.minutes === 0 || costume.family === "march")
            return "";
        return Words.of(forNight ? "costume.note.sleep" : "costume.note.alert").arg(costume.minutes);
    }
    // What becomes of the costume that is worn.
    readonly property string change: {
        const outcome = costume.combines ? "combines" : costume.isWorn ? "again" : "replaces";
        return offer.worn ? Words.of("wardrobe.card." + outcome).replace("%1", offer.worn.name) : "";
    }

    component Remark: Note {
        height: 136
        visible: text !== ""
    }

    objectName: "EquipmentPanel"
    title: costume.name
    length: PaperPanel.Tall

    Picture {
        id: plate
        art: "ui/plate"
        x: (800 - width) / 2
        width: height * 1.2
        // As large as the words leave room for.
        height: Math.min(660, remarks.y - 220)

        Loader {
            id: subject

            // "family/number", written by the rules.
            property string art: "normal/0"

            objectName: "EquipmentCard"
            anchors { fill: parent; margins: 24 }
            active: card.visible
            sourceComponent: CostumePicture {
                least: 0.55
                family: card.costume.family
                number: card.costume.number
                month: card.offer.month
                baby: babySleeps.visible
            }
        }
        Item {
            visible: card.forNight

            Icon { id: babySleeps; objectName: "NightBabyEquipmentPanel_detail"; name: "nightcap-baby"; x: plate.width - 80; y: plate.height - 100; visible: false }
        }
    }
    Paragraph {
        objectName: "costumeAbout"
        anchors { top: plate.bottom; topMargin: 10; bottom: remarks.top; bottomMargin: 10 }
        width: 800
        text: card.costume.about
    }
    Column {
        id: remarks
        y: 1010 - height
        spacing: 12

        Remark {
            objectName: "costumePower"
            icon: card.costume.unseen ? "warning" : card.forNight ? "moon" : "eel"
            text: card.costume.unseen ? Words.of("wardrobe.card.unseen") : card.power
        }
        Remark { objectName: "costumeChange"; icon: card.costume.combines ? "sparkle" : "hanger"; text: card.change }
    }
    PriceTag {
        objectName: "costumePrice"
        x: 20; y: 1066; width: 300; height: 88
        price: card.costume.price
        orMore: card.costume.potLuck
    }
    Label {
        readonly property int lacking: card.costume.price - card.offer.facts.points

        x: 20; y: 1156; width: 300; height: 44
        size: Theme.captionSize
        color: lacking > 0 ? Theme.coralShade : Theme.inkSoft
        text: lacking > 0 ? Words.of("wardrobe.card.lacking").arg(lacking)
                          : Words.of("wardrobe.card.purse").arg(String(card.offer.facts.points))
    }
    ActionButton {
        objectName: "costumeBuyButton"
        x: 350; y: 1060; width: 410
        icon: card.costume.family === "neko" ? "cat" : "costume"
        text: Words.of(card.costume.family === "neko" ? "wardrobe.card.call" : "wardrobe.card.wear")
    }
}
