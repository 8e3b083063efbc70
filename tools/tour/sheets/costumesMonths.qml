import QtQuick
import MorQi

// The twelve month pieces, on both ages.
FittingSheet {
    adultOutfits: Costumes.parametersOf(["monthPieces"], [])
    babyOutfits: adultOutfits
}
