import QtQuick
import MorQi

// Each outfit twice: as drawn, and then facing right, turned to the viewer, in another colour and now and then fat.
Rectangle {
    id: sheet

    // Each outfit is the parameters that show it, joined by " + ".
    property var adultOutfits: []
    property var babyOutfits: []
    // Parameters that every rig on the sheet has on.
    property var mood: []

    readonly property var outfits: adultOutfits.concat(babyOutfits)
    readonly property int columns: 3
    readonly property size cell: Qt.size(960, 590)

    function posed(parameters: var): var {
        return parameters.concat(mood).reduce((pose, name) => Object.assign(pose, { [name]: 30 }), {});
    }

    width: columns * cell.width
    height: Math.ceil(outfits.length / columns) * cell.height
    color: Theme.teal

    Component { id: adult; AdultRig { alive: false; scale: 0.72 } }
    Component { id: baby; BabyRig { alive: false; scale: 0.85 } }

    Grid {
        columns: sheet.columns

        Repeater {
            model: sheet.outfits

            Item {
                id: fitting

                required property string modelData
                required property int index
                readonly property var worn: modelData.split(" + ")
                readonly property bool grown: index < sheet.adultOutfits.length
                readonly property var changes: ["kottiminna", index % 2 ? "albino" : "melanin"]
                    .concat(index % 3 === 1 ? ["odebu"] : [], grown ? ["hanten"] : [])

                Component.onCompleted: {
                    const rig = grown ? adult : baby;
                    const drawnAt = grown ? 150 : 1;
                    rig.createObject(this, { localX: -250, localY: -6, pose: sheet.posed(worn) });
                    rig.createObject(this, { localX: 250, localY: -6, scaleX: -drawnAt, pose: sheet.posed(worn.concat(changes)) });
                }

                width: sheet.cell.width
                height: sheet.cell.height

                Rectangle { x: parent.width / 2; width: parent.width / 2; height: parent.height; color: Theme.indigo }
                Text {
                    x: 12
                    y: parent.height - 34
                    z: 1
                    text: fitting.modelData
                    color: Theme.paper
                    font.pixelSize: 24
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
