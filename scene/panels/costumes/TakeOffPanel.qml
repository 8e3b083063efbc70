import QtQuick
import MorQi

// A costume that comes off is gone, so the wardrobe asks first.
ConfirmPanel {
    required property CostumeOffer offer

    objectName: "takeOffPanel"
    title: Words.of("wardrobe.takeOff")
    picture: "hanger"
    text: Words.of(offer.worn?.family === "combined" ? "wardrobe.takeOff.combined" : "wardrobe.takeOff.about")
        .arg(offer.worn?.name ?? "")
    confirmName: "confirmTakeOffButton"
    confirmText: title
    confirmIcon: "hanger"
}
