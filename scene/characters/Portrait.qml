import QtQuick
import MorQi

// A picture of the creature for the profile card and the record book, at any size in the proportion 760:560.
Item {
    id: portrait

    // "egg/2", "baby/albino/0", "adult/normal/3", "generation/melanin/11" or "old/15".
    property string art

    width: 760
    height: 560

    // A model of one, so that nothing is built while hidden and no part outlives the `art` it was built for.
    Repeater {
        model: portrait.visible && portrait.art ? [portrait.art] : []

        Item {
            id: stage

            required property string modelData
            readonly property var path: modelData.split("/")
            readonly property int number: Number(path[path.length - 1])
            // The old plates are finished drawings, with no set and no cast.
            readonly property var scene: path[0] === "old" ? null : PortraitScenes.byKind[path[0]][number]

            width: 760
            height: 560
            scale: portrait.width / width
            transformOrigin: Item.TopLeft

            Picture {
                anchors.fill: parent
                art: stage.scene ? `portrait/${stage.scene.set}#back` : `portrait/old#${stage.number}`
            }
            Repeater {
                model: stage.scene ? stage.scene.cast.length : 0

                PortraitSitter {
                    required property int index

                    part: stage.scene.cast[index]
                    colouring: stage.path[1]
                }
            }
            Picture { anchors.fill: parent; art: stage.scene ? `portrait/${stage.scene.set}#front` : "" }
        }
    }
}
