import QtQuick
import MorQi

// The adult's everyday costumes. The month pieces have a sheet of their own.
FittingSheet {
    adultOutfits: Costumes.parametersOf(["normal"], []).filter(name => name !== "monthly_1")
}
