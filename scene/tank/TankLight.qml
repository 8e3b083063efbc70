import QtQuick

// The light in the tank. The scenery is drawn once, in daylight; `tints` repaints it for the hour, so
// that no extra layer has to be blended over the screen.
QtObject {
    id: light

    required property color water
    // The row of the theme table that is on show.
    required property var theme

    // 0 by day, 1 in the evening, 2 at night.
    readonly property int hour: Qt.colorEqual(water, theme.WaterColor_Night) ? 2
                              : Qt.colorEqual(water, theme.WaterColor_Evening) ? 1 : 0

    // `sun` colours the shafts, `shadow` the distance, and `veil` lies over whatever is near.
    readonly property var daylight: [
        { sun: "#fffbe0", shadow: "#1c4a78", veil: "#00000000" },
        { sun: "#ffe9a0", shadow: "#3f2866", veil: "#36c0506e" },
        { sun: "#93aef0", shadow: "#0b1033", veil: "#7c1c2f8e" }
    ]
    readonly property var darkness: ({ sun: "#8fb4f0", shadow: "#04051a", veil: "#84141a58" })
    readonly property var lamplight: ({ sun: "#ffe9a8", shadow: "#0d0c2e", veil: "#12ffa040" })
    readonly property var mood: [daylight[hour], daylight[hour], darkness, lamplight][theme.ID]
    readonly property color veil: mood.veil
    // The setting sun does not reach the deep.
    readonly property bool sunset: mood === daylight[1]

    // Every colour of near things in assets/art/tank. One that is left out glows in the dark.
    readonly property var materials: [
        "#9a93b0", "#77739a", "#bfb7cc", // rock
        "#f0765c", "#cc5647", "#f9a88c", // coral
        "#f4be45", "#d4922c", "#fbe08c", // gold
        "#7fb069", "#55905f", "#b3d48a", // leaf
        "#3fa7a0", "#23707a", "#a5ded2", // teal
        "#f4a9b0", "#d97f94", "#fbd5d0", // blossom
        "#a583c4", "#7e62a6", "#c9aee0", // violet
        "#e9d3a1", "#cfae78", "#f6e7c0", // sand
        "#dde3ee", "#b4bfd8", "#f4f7fb", // snow
        "#8b84a6", "#6a6490", "#aaa2bc", // silt
        "#e4f3fa", "#b4d3ec", "#6f8fc4", // ice
        "#fbf2dc", "#eddcb8", "#ffffff", // shell
        "#b8935f", "#85695a", "#4a3530"  // wood and ink
    ]

    readonly property var tints: {
        const swaps = {
            "#fffbe0": mood.sun,
            "#1c4a78": mood.shadow,
            "#62c4bf": String(water),
            // The planes of the distance, farthest first.
            "#58b5b8": haze(0.13),
            "#4ba1ac": haze(0.29),
            "#3f8c9f": haze(0.5),
            "#327590": haze(0.68)
        };
        for (const material of materials)
            swaps[material] = String(Qt.tint(material, light.veil));
        return swaps;
    }

    function haze(depth: real): string {
        return String(Qt.tint(water, Qt.alpha(mood.shadow, depth)));
    }
}
