import QtQuick
import MorQi

// The delivery truck. It is drawn facing right, and the rules mirror it by its scale when it collects.
Rig {
    id: truck

    component Part: Picture {
        width: 840
        height: 520
    }

    width: 840
    height: 520
    drawnAt: 550

    // On while collecting: the roof carries empties, and the lettering is turned back to stay readable.
    Param { id: collecting; name: "hanten_L_R" }

    Beat { id: engine; rate: 20 }

    Loader {
        active: truck.visible

        sourceComponent: Item {
            Part {
                art: "hospitality/truck#propeller"
                transform: Scale { origin.y: 330; yScale: 0.7 + 0.3 * Math.sin(engine.time * 22) }
            }
            Part { art: "hospitality/truck#bubbles"; y: -40 * (engine.time % 1); opacity: Math.sin(Math.PI * (engine.time % 1)) }
            Picture { art: collecting.on ? "hospitality/load#empties" : "hospitality/load#parcels"; x: 100; y: -112; width: 440; height: 160 }
            Part { art: "hospitality/truck#body" }
            Part { art: "hospitality/truck#driver"; y: 2 * Math.sin(truck.localX / 20) }
            Part { art: "hospitality/truck#door" }
            Node {
                x: 130
                y: 258
                width: 380
                height: 66
                scaleX: collecting.on ? -1 : 1

                Label { anchors.fill: parent; size: 50; color: Theme.paperLight; text: Words.of("truck.logo") }
            }
            Repeater {
                model: [150, 590]

                Picture {
                    required property int modelData

                    art: "hospitality/wheel"
                    x: modelData
                    y: 374
                    width: 136
                    height: 136
                    rotation: 0.87 * truck.localX * Math.sign(truck.scaleX)
                }
            }
        }
    }
}
