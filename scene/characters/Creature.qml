import QtQuick
import MorQi

// The player's creature. The rules move it, and show the one body that fits its age.
Node {
    id: creature

    // 1 an egg, 2 the baby, 3 the adult, and 0 while no body is seen.
    readonly property int form: adult.visible ? 3 : baby.visible ? 2 : egg0.visible || egg1.visible || egg2.visible ? 1 : 0
    property int lastFormSeen: 0
    // From the fifth size on, its belly reaches down to what stands on the sand.
    readonly property bool large: adult.visible && adult.scaleY >= 250
    // The rules turn it round at once; it is drawn swinging through the turn.
    readonly property bool facingLeft: scaleX > 0
    property real swing: 1

    objectName: "player"
    localX: 0
    localY: 0
    onFacingLeftChanged: if (form > 1) turning.restart()
    onFormChanged: {
        if (lastFormSeen > 0 && form > lastFormSeen)
            burst.play(lastFormSeen === 1);
        lastFormSeen = form || lastFormSeen;
    }

    NumberAnimation { id: turning; target: creature; property: "swing"; from: -1; to: 1; duration: 220; easing.type: Easing.InOutSine }

    Egg { id: egg0; objectName: "EggObjList0"; stage: 0; localX: 0; localY: 0; visible: false }
    Egg { id: egg1; objectName: "EggObjList1"; stage: 1; localX: 0; localY: 0; visible: false }
    Egg { id: egg2; objectName: "EggObjList2"; stage: 2; localX: 0; localY: 0; visible: false }
    BabyRig { id: baby; objectName: "BabyObj"; localX: 0; localY: 0; scale: burst.spring; swing: creature.swing; visible: false }
    AdultRig { id: adult; objectName: "AdultObj"; localX: 0; localY: 0; scaleX: 150; scaleY: 150; scale: burst.spring; swing: creature.swing; visible: false }
    GrowthBurst { id: burst; objectName: "growthBurst"; localX: 0; localY: 0 }
    Sparkle { objectName: "kirakira"; localX: 0; localY: 0; visible: false }

    MouseArea {
        // The shown body, measured from the creature's centre.
        readonly property rect body: adult.visible ? boundsOf(adult) : baby.visible ? boundsOf(baby)
                                                                                    : Qt.rect(-120, -130, 240, 260)
        // Even the smallest adult is a fair target for a finger.
        readonly property real smallest: 160

        signal tapped

        function boundsOf(rig: CreatureRig): rect {
            const zoom = Math.abs(rig.scaleY) / rig.drawnAt;
            const bounds = rig.bodyBounds;
            return Qt.rect((bounds.x - rig.width / 2) * zoom, (bounds.y - rig.height / 2) * zoom,
                           bounds.width * zoom, bounds.height * zoom);
        }

        objectName: "creatureTap"
        x: parent.width / 2 + body.x + (body.width - width) / 2
        y: parent.height / 2 + body.y + (body.height - height) / 2
        width: Math.max(body.width, smallest)
        height: Math.max(body.height, smallest)
        onClicked: tapped()
    }
}
