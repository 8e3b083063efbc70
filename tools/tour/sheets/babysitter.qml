import QtQuick
import MorQi

// The babysitter's outfits and shell scenes, and the thief's letter.
Rectangle {
    id: sheet

    readonly property var poses: [
        ["item0"], ["item0", "baby1"], ["item1", "panntsu1", "baby2"],
        ["item2", "panntsu1", "panntsu_karakusa", "yadokatsu", "baby3"],
        ["item0", "baby4", "albino"], ["item0", "baby1", "melanin", "eye"], ["item0", "kabuseru"]
    ]

    width: 2640
    height: 1320
    color: Theme.teal

    Grid {
        columns: 4

        Repeater {
            model: sheet.poses.length

            Item {
                id: cell

                required property int index
                readonly property var shown: sheet.poses[index]

                width: 660
                height: 660

                BabysitterRig { localX: 0; localY: -150; pose: cell.shown.reduce((pose, name) => Object.assign(pose, { [name]: 30 }), {}) }
                Text { x: 20; y: 615; text: cell.shown.join(", "); color: Theme.paper; font.pixelSize: 22 }
            }
        }
        Item {
            width: 660
            height: 660

            Babysitter {
                x: -430
                y: -940
                Component.onCompleted: Array.from(children).find(child => child.objectName === "Yokokujyo").visible = true
            }
        }
    }
}
