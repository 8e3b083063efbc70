import QtQuick
import MorQi

// Everything that the adult can wear.
Wardrobe {
    id: wardrobe

    readonly property var insects: ["kabutomushi", "kuwagata", "semi"]
    // Dumplings, and the pail and sack of sweets.
    readonly property var treats: ["monthly_9_1", "monthly_10_10", "monthly_10_50"]
    readonly property bool moustached: ["moustache", "lifeguard", "salesman", "overwound", "head_chef", "home_grown"]
        .some(name => name in worn) // qmllint disable type

    parameters: Costumes.parametersOf(["normal", "combined", "gift", "february", "march", "monthPieces", "night"],
                                      Costumes.masks.concat(insects, treats, Object.values(Costumes.droppedBy.adult)))
    backX: 530
    tailRootX: 588
    onMoustachedChanged: rig.mouthDrop = moustached ? 30 : 0

    // A cat costume is never drawn on the creature.
    Instantiator {
        model: Costumes.parametersOf(["neko"], [])

        Param {
            required property string modelData

            name: modelData
        }
    }

    // The notes that leak from the headphones: two sets, and the ramp that lifts them.
    Param { id: goldNotes; name: "DJ_moji_1" }
    Param { id: coralNotes; name: "DJ_moji_2" }
    Param { id: lift; name: "DJ_moji_motion" }

    component Notes: CreatureLayer {
        z: 1
        art: `costumes/adult/${shownBy.name}#head`
        scale: 1 + 0.3 * lift.amount
        scaleX: wardrobe.rig.mirrored ? -1 : 1
        transform: Translate { y: -50 * lift.amount }
    }

    Notes { shownBy: goldNotes }
    Notes { shownBy: coralNotes }
}
