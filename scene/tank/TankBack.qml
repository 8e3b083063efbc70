import QtQuick
import MorQi

// Everything behind the actors: water, moon, distance, plants, sand and the season's decorations.
Item {
    id: tank

    readonly property var themes: Tables.of("BackGroundData").AquariumList
    property int themeId: 0
    readonly property var theme: themes[themeId]
    // Plants go with the ground they grow in: "tank/reef-sand" has "tank/reef-tall" and "tank/reef-short".
    readonly property string flora: theme.SandSprite.replace("-sand", "")

    readonly property bool moonUp: moon.visible

    width: 1080
    height: 1920

    TankLight { id: light; water: water.color; theme: tank.theme }
    Beat { id: current; rate: 12 }
    Beat { id: fizz; rate: 30 }

    Rectangle { objectName: "HeaderSpace"; width: 1080; height: 230; color: "#62c4bf" }
    Rectangle { id: water; objectName: "WaterColorImage"; y: 228; width: 1080; height: 1172; color: "#62c4bf" }
    Picture { art: "tank/sunset"; width: 1080; height: 1100; visible: light.sunset }
    Moon { id: moon; x: 590; y: 310 }
    Picture {
        objectName: "BackgroundImage"
        art: "tank/reef"
        recolor: light.tints
        width: 1080
        height: 1400
        // Not a binding: the tints that follow from the theme come back to this picture.
        onArtChanged: tank.themeId = Math.max(0, tank.themes.findIndex(row => row.BackGroundSprite === art))
    }

    TankPlant {
        art: tank.flora + "-tall"
        recolor: light.tints
        x: 110; y: 800; width: 240; height: 560
        phase: current.time * 0.9
    }
    TankPlant {
        art: tank.flora + "-short"
        recolor: light.tints
        x: 910; y: 920; width: 160; height: 440
        phase: current.time * 1.1 + 2
    }
    TankBubbles {
        x: 160; y: 280; height: 850
        time: fizz.time
        bubbles: [{ start: 0.62, size: 34 }, { start: 0.56, size: 22 }, { start: 0.2, size: 26 }]
    }
    TankBubbles {
        x: 895; y: 280; height: 1020
        time: fizz.time
        bubbles: [{ start: 0.46, size: 30 }, { start: 0.41, size: 18 }]
    }

    Rectangle {
        objectName: "FooderSpace"
        y: 1570
        width: 1080
        height: 350
        color: "#b8935f"

        Rectangle { anchors.fill: parent; color: light.veil; visible: color.a > 0 }
    }
    Picture { objectName: "SandImage"; art: "tank/reef-sand"; recolor: light.tints; anchors.fill: parent }
    Easel { id: easel; tints: light.tints; veil: light.veil }
    TankDecorations { tints: light.tints }
}
