import QtQuick
import MorQi

// The creature's life in its three colourings, by day and by night.
Rectangle {
    width: 2000
    height: 1800
    color: Theme.teal

    component Caption: Text {
        color: Theme.paper
        font.pixelSize: 26
        textFormat: Text.PlainText
    }

    Rectangle { y: 1260; width: parent.width; height: 540; color: Theme.indigo }

    Repeater {
        model: 4
        Egg {
            required property int index
            stage: index
            x: 20 + 290 * index
            y: 20

            Caption { text: "egg " + parent.stage; x: 115; y: 285 }
        }
    }
    AdultRig { x: 900; y: -180; scaleX: 50; scaleY: 50; alive: false; dressed: false }
    AdultRig {
        x: 1260; y: -170; alive: false; dressed: false
        Sparkle { localX: 0; localY: 0 }
    }

    Repeater {
        model: ["normal", "albino", "melanin"]

        Item {
            id: colouring
            required property string modelData
            required property int index
            readonly property var pose: index ? { [modelData]: 30 } : {}
            y: 520 + 290 * index

            Caption { text: colouring.modelData; x: 20; y: -130 }
            BabyRig { localX: 150; localY: 0; alive: false; dressed: false; pose: colouring.pose }
            AdultRig { localX: 520; localY: 0; alive: false; dressed: false; pose: colouring.pose }
            AdultRig {
                localX: 200 + 500 * colouring.index; localY: colouring.y - 1410
                alive: false; dressed: false; pose: colouring.pose
            }
            BabyRig {
                localX: 250 + 500 * colouring.index; localY: colouring.y - 1670
                alive: false; dressed: false; pose: colouring.pose
            }
            Grid {
                x: 870; y: -130; columns: 5

                Repeater {
                    model: 10
                    CreatureFigure {
                        required property int index
                        width: 220; height: 130
                        baby: index >= 5
                        albino: colouring.index === 1
                        melanin: colouring.index === 2
                        face: ["calm", "asleep", "scared", "happy", "cross"][index % 5]
                    }
                }
            }
        }
    }
    Node {
        x: 1740; y: 1530; scale: 0.7

        CreatureFigure { localX: 40; localY: 0 }
        RebirthGlow { localX: 0; localY: 0 }
    }
}
