import QtQuick
import MorQi

// Every face and condition, alone and as the rules combine them.
Rectangle {
    id: sheet

    // Parameters that are shown together.
    readonly property var shared: ["", "kottiminna", "eyes", "hanaana eyes", "siwa eyes", "iyanakao eyes kottiminna",
        "iyanakao", "bikkuri", "gessori eyes", "odebu", "red_kage yoko_shiwa bikkuri", "blue_kage yoko_shiwa bikkuri",
        "red_kage yoko_shiwa eyes", "tabe_off_on", "odebu kottiminna"]
    readonly property var adultOnly: ["ikura", "giragira", "kuma", "kani1 kani2 kani3", "jara", "hiyake", "yopparai",
        "kuma kottiminna albino", "siwa eyes melanin", "blue_kage yoko_shiwa giragira"]

    function poseOf(names: string): var {
        const pose = {};
        for (const name of names.split(" ").filter(name => name))
            pose[name] = 30;
        return pose;
    }

    width: 2500
    height: 2340
    color: Theme.teal

    component Cell: Item {
        required property string modelData

        Text {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: parent.modelData || "calm"
            textFormat: Text.PlainText
            color: Theme.paper
            font.pixelSize: 19
        }
    }

    Flow {
        anchors.fill: parent

        Repeater {
            model: sheet.shared.concat(sheet.adultOnly)
            Cell {
                width: 500; height: 360
                AdultRig { localX: -70; localY: 0; alive: false; dressed: false; pose: sheet.poseOf(parent.modelData) }
            }
        }
        Repeater {
            model: sheet.shared
            Cell {
                width: 312; height: 260
                BabyRig { localX: -30; localY: 0; alive: false; dressed: false; pose: sheet.poseOf(parent.modelData) }
            }
        }
    }
}
