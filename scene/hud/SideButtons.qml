import QtQuick
import MorQi

// The buttons down both edges of the tank, and the one that starts the next life.
Item {
    readonly property bool asleep: wake.visible
    readonly property bool babysat: babysitterHere.visible
    readonly property bool eelsOnDuty: eelsHere.visible
    readonly property alias babysitterTime: stay.text

    width: 1080
    height: 1920

    Item {
        objectName: "sideButton"
        anchors.fill: parent

        SideButton { objectName: "sleepButton_off"; visible: !wake.visible; x: 8; y: 300; icon: "moon"; text: Words.of("side.sleep") }
        SideButton {
            id: wake
            objectName: "sleepButton_on"
            visible: false
            x: 8
            y: 300
            icon: "sun"
            colour: Theme.tealLight
            text: Words.of("side.wake")
        }

        // Toys are for adults and the babysitter is for babies, so they share a place.
        SideButton {
            objectName: "ToyOffButton"
            visible: false
            x: 8
            y: 496
            icon: "toy"
            colour: toyOut.visible ? Theme.tealLight : Theme.paper
            text: Words.of("side.toys")

            Icon { id: toyOut; objectName: "ToyOnButton"; visible: false; name: "check"; x: 102; y: -4; size: 56 }
        }
        SideButton {
            objectName: "BabySitterButtonObj_ON"
            visible: false
            x: 8
            y: 496
            icon: "babysitter"
            text: Words.of("side.babysitter")
        }
        SideButton {
            id: babysitterHere
            objectName: "BabySitterButtonObj_OFF"
            visible: false
            x: 8
            y: 496
            icon: "babysitter"
            colour: Theme.tealLight
            text: Words.of("side.babysitting")

            TimeTag { id: stay; textName: "BabySitterText"; y: 180; width: 290 }
        }

        SideButton { objectName: "hospitalityButton"; x: 908; y: 300; icon: "hospitality"; text: Words.of("side.hospitality") }
        Cover { objectName: "MorQiTan_Cover"; shape: "ui/round"; x: 908; y: 300; width: 164; height: 170; face: Qt.rect(14, 0, 136, 128) }

        SideButton { objectName: "ChinnanagoButtonObj_ON"; x: 908; y: 496; icon: "eel"; text: Words.of("side.eels") }
        SideButton {
            id: eelsHere
            objectName: "ChinnanagoButtonObj_OFF"
            visible: false
            x: 908
            y: 496
            icon: "eel"
            colour: Theme.tealLight
            text: Words.of("side.eelsOnDuty")

            Icon { name: "check"; x: 102; y: -4; size: 56 }
        }
    }
    Tappable {
        objectName: "ReincarnationButton"
        visible: false
        x: 290
        y: 1300
        width: 500
        height: 156

        Picture { art: "ui/glory"; anchors.centerIn: parent; width: 720; height: 380 }
        Icon { name: "egg"; x: 34; y: 22; size: 100 }
        Label { x: 136; y: 24; width: 322; height: 92; size: 60; text: Words.of("side.rebirth") }
    }
}
