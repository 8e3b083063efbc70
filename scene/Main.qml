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
        Eels { easelUp: tank.easelUp }
        Toys {}
        SwimMarkers {}
        // A large adult swims behind its company, which it would otherwise hide.
        Creature { z: large ? -1 : 0 }
    }
    Meal {}
    Babysitter {}
    Enemies { id: enemies }
    Rebirth { id: rebirth }
    TankFront { moonUp: tank.moonUp }
    Ghosts {}
    Node {
        objectName: "safeArea"
        width: 1080
        height: 1920

        Hud {
            id: hud

            encounter: enemies.encounter
            onChased: enemies.chased()

            Panels {
                visible: !urgent.mourning
                babysat: hud.babysat
                babysitterTime: hud.babysitterTime
                eelsOnDuty: hud.eelsOnDuty
            }
            UrgentPanels { id: urgent }
            NewsPanel {}
            DeveloperScenes {}
            Cinema { z: 1 }
        }
        // Whatever the player began during the show would be lost with the old life.
        MouseArea { anchors.fill: parent; visible: rebirth.playing }
        Rectangle { objectName: "BlackOutImage"; anchors.fill: parent; visible: false; color: "black" }
        DebugPanel {}
    }
}
