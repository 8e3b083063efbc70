import QtQuick
import MorQi

// The friend, a boomerang-headed Diplocaulus. He faces right, and his children are held in his near hand.
Node {
    id: friend

    default property alias held: hand.data
    property real time
    // Where he stands in a set, and how far along his walk there from beyond the tank's left edge he is.
    property real place
    property real arrived: 1
    // From 0, facing right, to 1, facing left.
    property real turned: 0
    // "calm", "merry", "tipsy", "aghast" or "glum".
    property string face: "calm"
    // "tie", "headtie", "waistcoat", "scarf" or "chef".
    property string outfit
    property real flush: 0
    // Degrees clockwise; an arm at 0 points straight ahead.
    property real lean: 0
    property real nearArm: 65 + 20 * stride
    property real farArm: 55 - 20 * stride

    readonly property real stride: Math.sin(arrived * 14 * Math.PI)

    component Part: Picture {
        width: 320
        height: 320
    }

    x: place - (place + 540) * (1 - arrived)
    y: 100
    width: 320
    height: 320
    scaleX: Math.cos(Math.PI * turned)
    visible: arrived > 0

    Part { art: "hospitality/friend#far-leg"; x: -14 * friend.stride; y: Math.min(0, 8 * friend.stride) }
    Item {
        y: -5 * Math.abs(friend.stride)
        transform: Rotation { origin.x: 165; origin.y: 290; angle: friend.lean + 3 * friend.stride }

        Part {
            art: "hospitality/friend#tail"
            transform: Rotation { origin.x: 125; origin.y: 265; angle: 4 * Math.sin(friend.time * 2) }
        }
        Part {
            art: "hospitality/friend#far-arm"
            transform: Rotation { origin.x: 205; origin.y: 190; angle: friend.farArm }
        }
        Part { art: "hospitality/friend#body" }
        Part { art: "hospitality/friend#flush"; opacity: friend.flush; visible: friend.flush > 0 }
        Part { art: "hospitality/friend#" + (friend.face === "calm" && friend.time % 4 > 3.8 ? "blink" : friend.face) }
        Part { art: "hospitality/friend#" + friend.outfit }
        Item {
            transform: Rotation { origin.x: 138; origin.y: 194; angle: friend.nearArm }

            Item { id: hand; x: 200; y: 194; rotation: -friend.nearArm }
            Part { art: "hospitality/friend#near-arm" }
        }
    }
    Part { art: "hospitality/friend#near-leg"; x: 14 * friend.stride; y: Math.min(0, -8 * friend.stride) }
}
