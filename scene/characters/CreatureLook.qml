pragma Singleton
import QtQuick

// The creature's colourings, as `recolor` tables for any drawing that uses its colour keys (docs/ART.md).
QtObject {
    readonly property var albino: ({
        "#ffc796": "#fffafa", "#f5a673": "#f3dde4",
        "#fff6d9": "#ffffff", "#f3d79c": "#ecd6e6", "#ffe27a": "#ffd9e6",
        "#ee7752": "#fbd9df", "#de6648": "#f5c2cf", "#c9523f": "#e7a0b4", "#ffab7d": "#fff3f4",
        "#cdb9f2": "#bfe6f7", "#7f6bb0": "#6f9cc4", "#ffe9a8": "#c9f0ff",
        "#38252a": "#8f2444", "#96553c": "#f7728a", "#f9878a": "#ffa9ba"
    })
    readonly property var melanin: ({
        "#ffc796": "#9c92c6", "#f5a673": "#7e73aa",
        "#fff6d9": "#e4e0f2", "#f3d79c": "#b3aad3", "#ffe27a": "#9ff5e4",
        "#ee7752": "#64559a", "#de6648": "#504380", "#c9523f": "#e8bd62", "#ffab7d": "#b5a7e2",
        "#fdf5ff": "#c9f7ee", "#cdb9f2": "#6f8fd8", "#7f6bb0": "#39478f",
        "#38252a": "#1c1626", "#96553c": "#f4be45", "#f9878a": "#e08fb4", "#4a3530": "#241b2b"
    })

    function colours(isAlbino: bool, isMelanin: bool): var {
        return isAlbino ? albino : isMelanin ? melanin : {};
    }
}
