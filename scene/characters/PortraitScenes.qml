pragma Singleton
import QtQuick

// Who stands where in each portrait. A `set` is a drawing in assets/art/portrait, whose groups `back` and `front`
// go behind and before the cast. Hats and other props are drawn to fit, so move a sitter only with its set.
// PortraitSitter says what a member of the cast may hold.
QtObject {
    readonly property var byKind: ({
        egg: [
            { set: "egg-found", cast: [{ egg: 0, x: 380, y: 314, scale: 1.35, tilt: -5 }] },
            { set: "egg-cradled", cast: [{ egg: 1, x: 380, y: 268, scale: 1.25, tilt: 6 }] },
            { set: "egg-asleep", cast: [{ egg: 2, x: 380, y: 296, scale: 1.3 }] },
            { set: "egg-hatching", cast: [{ egg: 3, x: 380, y: 296, scale: 1.35, tilt: 9 }] }
        ],
        baby: [
            { set: "baby-hatched", cast: [{ baby: true, x: 366, y: 290, scale: 1.4, pose: ["kottiminna"] }] },
            { set: "baby-clam", cast: [{ baby: true, x: 356, y: 330, scale: 1.2, tilt: -4, face: "asleep" }] },
            { set: "baby-bubble", cast: [{ baby: true, x: 450, y: 280, scale: 1.3, tilt: 6, pose: ["bikkuri"] }] },
            { set: "baby-teacup", cast: [{ baby: true, x: 362, y: 262, scale: 1.3, tilt: -6, face: "happy" }] }
        ],
        adult: [
            { set: "adult-reef", cast: [{ x: 316, y: 270, scale: 1.05, tilt: 5, pose: [] }] },
            { set: "adult-kelp", cast: [{ x: 430, y: 284, scale: 1.08, tilt: -5, mirrored: true, pose: ["kottiminna"] }] },
            { set: "adult-jellies", cast: [{ x: 350, y: 318, scale: 1, tilt: 8, pose: ["giragira"] }] },
            { set: "adult-measured", cast: [{ x: 304, y: 282, scale: 1.05, face: "cross" }] }
        ],
        generation: [
            { set: "birthday", cast: [{ x: 426, y: 316, scale: 0.98, tilt: 3, face: "happy" }] },
            { set: "moon", cast: [{ x: 412, y: 290, scale: 0.86, tilt: 4, face: "asleep" }] },
            { set: "hot-spring", cast: [{ x: 346, y: 304, scale: 0.95, tilt: -7, pose: ["eyes", "kottiminna"] }] },
            { set: "balloons", cast: [{ x: 330, y: 366, scale: 0.82, tilt: -10, pose: ["bikkuri"] }] },
            { set: "treasure", cast: [{ x: 452, y: 286, scale: 0.92, tilt: -8, pose: ["giragira"] }] },
            { set: "story", cast: [
                { x: 452, y: 262, scale: 0.86, tilt: -3, pose: ["kottiminna"] },
                { baby: true, x: 116, y: 436, scale: 0.56, tilt: -6, mirrored: true, face: "calm" },
                { baby: true, x: 248, y: 478, scale: 0.56, tilt: -10, mirrored: true, face: "happy" },
                { baby: true, x: 610, y: 478, scale: 0.56, tilt: 4, face: "asleep" }
            ] },
            { set: "noodles", cast: [{ x: 404, y: 270, scale: 0.88, tilt: -4, pose: ["odebu"] }] },
            { set: "blossom", cast: [{ x: 352, y: 346, scale: 0.9, tilt: 8, pose: ["yopparai", "kottiminna"] }] },
            { set: "orbit", cast: [{ x: 330, y: 260, scale: 0.9, tilt: -16, pose: ["kottiminna"] }] },
            { set: "rain", cast: [{ x: 420, y: 350, scale: 0.88, pose: [] }] },
            { set: "sledge", cast: [{ x: 330, y: 286, scale: 0.88, tilt: -15, face: "happy" }] },
            { set: "voyage", cast: [{ x: 404, y: 290, scale: 0.84, tilt: -4, mirrored: true, pose: ["kottiminna"] }] }
        ]
    })
}
