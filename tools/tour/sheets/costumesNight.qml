import QtQuick
import MorQi

// The night costumes and every mask, on both ages.
FittingSheet {
    adultOutfits: Costumes.parametersOf(["night"], Costumes.masks)
    babyOutfits: adultOutfits
    mood: ["eyes"]
}
