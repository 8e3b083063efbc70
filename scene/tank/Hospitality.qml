import QtQuick
import MorQi

// The visiting friend's patch of sand, at the back right of the food, and the road of the truck that passes in
// front of it.
Item {
    width: 1080
    height: 1920

    // The truck delivers from left to right and collects from right to left. Every stop hides the whole set.
    Node { objectName: "StartPos"; localX: -980; localY: -215 }
    Node { objectName: "SetPos"; localX: 176; localY: -215 }
    Node { objectName: "SushiPos"; localX: 176; localY: -215 }
    Node { objectName: "ReturnPos"; localX: 176; localY: -215 }
    Node { objectName: "EndPos"; localX: 980; localY: -215 }

    Node {
        objectName: "morukisuObj"
        visible: false
        anchors.fill: parent

        // All that the truck brings and takes away.
        Node {
            objectName: "HospitalityItemObj"
            anchors.fill: parent

            // His widest set, the evening drink, reaches 430 pixels left of his place and 354 right of it
            // as drawn. At three quarters of that, and standing at the back of the sand, it fits between the
            // ornaments at the back left and right, above the shrimp's head and the toys at the front.
            FriendRig { objectName: "morukisuModel"; localX: 196; localY: -200; scaleX: 0.75; scaleY: 0.75 }
            // The glass sinks to the feeding spot, which is a little above the sand.
            Node {
                objectName: "BeerStartObj"
                localX: 0
                localY: 1230

                Picture { art: "hospitality/beer-falling"; localX: 0; localY: -90; width: 240; height: 360 }
            }
            Picture { objectName: "BeerFinishObj"; visible: false; art: "hospitality/beer-served"; localX: 0; localY: -440; width: 240; height: 360 }
        }
    }

    Note { objectName: "marshmallowHint"; visible: false; x: 190; y: 310; width: 700; height: 175; icon: "tap"; text: Words.of("hospitality.hint") }

    TruckRig { objectName: "TrackObj"; visible: false; localX: -980; localY: -215 }
}
