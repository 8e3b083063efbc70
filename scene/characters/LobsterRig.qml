import QtQuick
import MorQi

// The spiny lobster, who is lowered on a rope, lifts a dumbbell, cleans nothing and is hauled away.
// His act starts whenever he is shown. It is added to the parameters and never writes them, so the
// rules may reset them at any moment.
Rig {
    id: lobster

    // Off, he holds still for a portrait at `seconds` into the act.
    property bool performing: true
    property real seconds: performing ? clock.time - clock.entrance : 0
    // Pixels by which he is drawn to the right of his place.
    property real aside: 0

    // The act's cues, in seconds. He comes to rest at 3 and the rope is pulled at 5.
    readonly property real flexing: cue(1.2, 0.3) - cue(5, 0.15)
    readonly property real triumph: cue(3.8, 0.25) - cue(5, 0.15)
    readonly property real curls: (flexing - triumph) * (0.5 - 0.5 * Math.cos((seconds - 1.2) * 9))
    readonly property real hauled: cue(4.9, 0.15)
    readonly property real swinging: Math.sin(seconds * 3) * (1 - cue(2, 1.5))
    readonly property real tremble: triumph * Math.sin(seconds * 40)

    // Runs from 0 to 1 over `duration` seconds from `start`.
    function cue(start: real, duration: real): real {
        return Math.max(0, Math.min(1, (seconds - start) / duration));
    }

    component Part: Picture {
        width: 480
        height: 580
    }

    // A part that is as strongly there as its `strength`.
    component Effect: Part {
        property real strength

        opacity: Math.min(1, strength)
        visible: strength > 0
    }

    // His left side is his right side, mirrored.
    component Side: Node {
        id: side

        property real flex
        property real perk
        property real load

        width: 480
        height: 580

        Part {
            art: "shrimp/lobster#feeler"
            transform: Rotation { origin.x: 224; origin.y: 154; angle: 24 * side.perk - 12 }
        }
        Part {
            art: "shrimp/lobster#upper-arm"
            transform: Scale { origin.y: 296; yScale: 0.85 + 0.45 * side.flex }
        }
        Item {
            transform: Rotation { origin.x: 88; origin.y: 278; angle: 54 * Math.min(1, side.flex) - 68 }

            Effect { art: "shrimp/lobster#dumbbell"; strength: side.load }
            Part { art: "shrimp/lobster#forearm" }
        }
    }

    width: 480
    height: 580
    onVisibleChanged: clock.entrance = clock.time

    Param { id: strain; name: "hyoujyou" }
    Param { id: dumbbell; name: "dumbbell" }
    Param { id: feelers; name: "shokkaku" }
    Param { id: fan; name: "hire" }
    Param { id: swing; name: "himo_1"; value: 0 }
    Param { id: tug; name: "himo2" }
    Param { id: lean; name: "mageru"; value: 0 }
    Param { id: tailBend; name: "mageru2"; value: 0 }
    Param { id: whoosh; name: "go" }
    Param { id: rightArm; name: "te_1" }
    Param { id: leftArm; name: "te_2" }
    Param { id: limelight; name: "filter_down" }
    Param { id: glory; name: "filter" }

    Beat {
        id: clock

        property real entrance: 0

        rate: 30
        // By then he is long out of sight.
        running: lobster.performing && time - entrance < 7
    }

    Item {
        x: lobster.aside

        Effect { art: "shrimp/lobster#limelight"; strength: limelight.amount + lobster.cue(2.6, 0.3) - lobster.cue(3.8, 0.25) }
        Effect { art: "shrimp/lobster#glory"; strength: glory.amount + lobster.triumph }
        Effect { art: "shrimp/lobster#whoosh"; strength: whoosh.amount + lobster.hauled; y: 60 }

        Item {
            y: -36 * (tug.amount + lobster.hauled)
            transform: Rotation { origin.x: 240; origin.y: -900; angle: swing.value / 10 + 2.5 * lobster.swinging }

            Picture { art: "shrimp/rope"; x: 228; y: -900; width: 24; height: 1100 }

            Item {
                x: 3 * lobster.tremble
                transform: Rotation { origin.x: 240; origin.y: 190; angle: lean.value / 2.5 - 5 * lobster.curls }

                Item {
                    transform: Rotation { origin.x: 240; origin.y: 360; angle: tailBend.value * 0.7 + 12 * (lobster.curls + lobster.swinging) }

                    Part {
                        art: "shrimp/lobster#fan"
                        transform: Scale { origin.x: 240; xScale: 0.8 + 0.5 * Math.min(1, fan.amount + lobster.triumph) }
                    }
                    Part { art: "shrimp/lobster#tail" }
                }
                Side {
                    flex: rightArm.amount + lobster.curls + lobster.triumph - 0.6 * lobster.hauled
                    perk: feelers.amount + lobster.flexing - lobster.hauled
                    load: dumbbell.amount + lobster.cue(0.8, 0.2)
                }
                Side {
                    scaleX: -1
                    flex: leftArm.amount + lobster.triumph - 0.6 * lobster.hauled
                    perk: feelers.amount + lobster.triumph - lobster.hauled
                }
                Part { art: "shrimp/lobster#torso" }
                Part {
                    art: "shrimp/lobster#rope-end"
                    transform: Rotation { origin.x: 294; origin.y: 364; angle: -50 * tug.amount }
                }
                Part { art: strain.amount + lobster.curls + lobster.triumph > 0.5 ? "shrimp/lobster#straining" : "shrimp/lobster#calm" }
            }
        }
    }
}
