import QtQuick
import MorQi

// The game's one scene, from the back of the tank to the pages that open in front of it.
Item {
    width: 1080
    height: 1920

    TankBack { id: tank }
    Ornaments {}
    Item {
        anchors.fill: parent

        Shrimps {}
        Hospitality {}
        Eels {}
        Toys {}
        SwimMarkers {}
        // A large adult swims behind its company, which it would otherwise hide.
        Creature { z: large ? -1 : 0 }
    }
    Meal {}
    Babysitter {}
    Enemies { id: enemies }
    LazyItem { id: rebirth; width: 1080; height: 1920; source: "tank/Rebirth.qml"; holdsNames: true }
    TankFront { moonUp: tank.moonUp }
    LazyItem { width: 1080; height: 1920; source: "tank/Ghosts.qml"; holdsNames: true }
    Node {
        objectName: "safeArea"
        width: 1080
        height: 1920

        Hud {
            id: hud

            encounter: enemies.encounter
            onChased: enemies.chased()

            LazyItem {
                readonly property bool babysat: hud.babysat
                readonly property string babysitterTime: hud.babysitterTime
                readonly property bool eelsOnDuty: hud.eelsOnDuty

                width: 1080
                height: 1920
                source: "Pages.qml"
                holdsNames: true
            }
            LazyItem { z: 1; width: 1080; height: 1920; source: "bulletin/Cinema.qml"; holdsNames: true }
        }
        // Whatever the player began during the show would be lost with the old life.
        MouseArea { anchors.fill: parent; visible: rebirth.built?.playing ?? false } // qmllint disable missing-property
        Rectangle { objectName: "BlackOutImage"; anchors.fill: parent; visible: false; color: "black" }
        LazyItem { width: 1080; height: 1920; source: "debug/DebugPanel.qml"; holdsNames: true }
    }
}
