import QtQuick
import MorQi

// Everything that the baby can wear.
Wardrobe {
    // The octopus after it has inked, and the sushi's other toppings.
    readonly property var variants: ["ganmen_sumi", "tako_sushi", "anago_sushi", "maguro_sushi", "ebi_sushi"]
    readonly property var pumpkinBites: ["monthly_10_1", "monthly_10_2"]

    parameters: Costumes.parametersOf(["baby", "monthPieces", "night"], Costumes.masks.concat(variants, pumpkinBites))
    backX: 390
    tailRootX: 421
}
