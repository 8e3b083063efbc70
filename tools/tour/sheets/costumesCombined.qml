import QtQuick
import MorQi

// What two costumes make when they are worn together.
FittingSheet {
    adultOutfits: Costumes.parametersOf(["combined"], [])
}
