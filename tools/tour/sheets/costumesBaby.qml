import QtQuick
import MorQi

// The baby's costumes, with both octopus faces and every sushi.
FittingSheet {
    babyOutfits: Costumes.parametersOf(["baby"], ["ganmen_sumi", "tako_sushi", "anago_sushi", "maguro_sushi", "ebi_sushi"])
        .filter(name => name !== "monthly_1")
}
