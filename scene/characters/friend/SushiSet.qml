import QtQuick
import MorQi

// The sushi stall. The chef lifts each piece from behind the counter, admires it and sets it on the board.
Item {
    id: set

    property real time
    // For egg, tuna and salmon: whether it is made, and how far it is on its way to the board.
    property var made
    property var served
    property real raised
    property real reach
    property real bow

    readonly property real armAngle: 75 - 73 * raised
    readonly property point palm: Qt.point(chef.x + 205 + 84 * Math.cos(armAngle * Math.PI / 180),
                                           chef.y + 182 + 84 * Math.sin(armAngle * Math.PI / 180))

    SetPart { art: "hospitality/sushi#stall" }
    Friend {
        id: chef

        place: 40 + 110 * set.reach
        y: 88 + 12 * set.bow
        time: set.time
        outfit: "chef"
        face: set.reach > 0 || set.bow > 0 || set.served[2] > 0 ? "merry" : "calm"
        lean: 4 * set.reach + 14 * set.bow
        farArm: set.armAngle
        nearArm: 65 - 60 * set.reach
    }
    SetPart { art: "hospitality/sushi#counter"; z: 1 }
    Repeater {
        model: ["egg", "tuna", "salmon"]

        Picture {
            required property int index
            required property string modelData
            readonly property real way: set.served[index]

            art: "hospitality/nigiri#" + modelData
            x: set.palm.x + (618 - 96 * index - set.palm.x) * way - 55
            y: set.palm.y + (296 - set.palm.y) * way - 68 - 50 * Math.sin(Math.PI * way)
            z: way > 0 ? 2 : 0
            width: 110
            height: 76
            visible: set.made[index] && (way > 0 || set.raised > 0)
        }
    }
}
