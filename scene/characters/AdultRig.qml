import QtQuick
import MorQi

// The grown creature, with the conditions that only an adult gets.
CreatureRig {
    id: adult

    width: 800
    height: 720
    drawnAt: 150

    stage: "adult"
    bodyBounds: Qt.rect(240, 226, 460, 270)
    neckX: 460
    tailTipX: 700
    finRoot: Qt.point(434, 420)
    nearEyePath: [Qt.point(352, 370), Qt.point(396, 372)]
    farEyePath: [Qt.point(280, 370), Qt.point(306, 372)]
    mouthPath: [Qt.point(309, 398), Qt.point(351, 400)]
    pearlPath: [Qt.point(298, 294), Qt.point(352, 290)]
    wardrobe: AdultWardrobe { rig: adult }

    glaring: glare.on
    tipsy: drunk.on
    eyeMark: darkCircles.on ? "darkCircle" : sunburn.on ? "tanLine" : ""
    mirrored: reversed.on

    Param { id: roe; name: "ikura" }
    Param { id: glare; name: "giragira" }
    Param { id: darkCircles; name: "kuma" }
    Param { id: crab1; name: "kani1" }
    Param { id: crab2; name: "kani2" }
    Param { id: crab3; name: "kani3" }
    Param { id: bells; name: "jara" }
    Param { id: sunburn; name: "hiyake" }
    Param { id: drunk; name: "yopparai" }
    Param { id: reversed; name: "hanten" }

    CreatureLayer { parent: adult.skin; art: "creature/adultConditions#sunburn"; shownBy: sunburn; wave: adult.wave }
    CreaturePart { art: "creature/marks#roe"; at: adult.nearEye; visible: roe.on }
    CreatureLayer { art: "creature/adultConditions#bells"; shownBy: bells; wave: adult.wave }
    CreatureLayer { art: "creature/adultConditions#bubbles"; shownBy: drunk }
    CreatureLayer { art: "creature/adultConditions#crab1"; shownBy: crab1 }
    CreatureLayer { art: "creature/adultConditions#crab2"; shownBy: crab2; wave: adult.wave }
    CreatureLayer { art: "creature/adultConditions#crab3"; shownBy: crab3 }
}
