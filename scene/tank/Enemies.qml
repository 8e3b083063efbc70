import QtQuick
import MorQi

// The battleground: where the enemies stand, where the creature faces them, and the spines that it throws.
// The rules end their local moves almost at the parent's centre, so each parent is centred on the spot.
Item {
    id: ground

    readonly property point enemySpot: Qt.point(100, -120)
    // The rules pose all four alike: for an encounter, which needs no taps, or for an attack.
    readonly property bool encounter: !first.holding

    // The player has tapped the button that chases an attacker away.
    signal chased

    // The marker of one kind's place. Hiding it hides the enemy.
    component Stand: Node {
        property alias kind: enemy.kind
        property alias struck: enemy.struck
        readonly property alias standBack: enemy.standBack
        readonly property alias holding: enemy.holding

        objectName: "enemyList" + kind

        EnemyRig {
            id: enemy
            objectName: "EnemyObjList" + kind
            visible: false
            // It holds its catch up in open water, clear of the coral.
            transform: Translate { x: enemy.holding ? 40 : 0; y: enemy.holding ? -460 : 0 }
        }
        Connections {
            target: ground

            function onChased() {
                if (enemy.visible && enemy.holding)
                    enemy.flinch();
            }
        }
    }

    // A spine before the throw. The rules centre it on the creature and scale it with the creature.
    component StandingSpine: Node {
        property alias art: picture.art

        localX: -115
        localY: 0
        drawnAt: 0.444
        visible: false

        Picture { id: picture; localX: 32; localY: 180; width: 62; height: 150 }
    }

    width: 1080
    height: 1920

    Node { objectName: "battlePlayerPosition"; localX: -115; localY: 0 }

    Stand { id: first; kind: 0; localX: ground.enemySpot.x; localY: ground.enemySpot.y; struck: spine.hurts }
    Stand { kind: 1; localX: ground.enemySpot.x; localY: ground.enemySpot.y; struck: spine.hurts }
    Stand { kind: 2; localX: ground.enemySpot.x; localY: ground.enemySpot.y; struck: spine.hurts }
    Stand { kind: 3; localX: ground.enemySpot.x; localY: ground.enemySpot.y; struck: spine.hurts }

    StandingSpine { objectName: "togeImageObjList0"; art: "enemy/spine" }
    StandingSpine { objectName: "togeImageObjList1"; art: "enemy/rose" }

    Node {
        localX: ground.enemySpot.x + first.standBack
        localY: ground.enemySpot.y

        Node { objectName: "togePosition_before"; localX: 0; localY: 1250 }
        SpineRig {
            id: spine

            readonly property bool hurts: visible && stuck

            objectName: "togeObject"
            visible: false
        }
    }

    CryBubble {
        objectName: "enemyPanelObj_List0"
        captionName: "enemyPanelImage_List0"
        art: "enemy/bubble"
        x: 50; y: 232
        visible: false
    }
    CryBubble {
        objectName: "enemyPanelObj_List1"
        captionName: "enemyPanelImage_List1"
        art: "enemy/bubble-faint"
        x: 50; y: 232
        visible: false
    }
}
