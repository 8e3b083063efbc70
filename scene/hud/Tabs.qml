import QtQuick
import MorQi

// The three tabs of daily care, their covers, and the button that takes their place during an attack.
Item {
    id: tabs

    property bool unhatched: false
    property bool asleep: false
    property bool babysat: false
    // The creature is seeing an enemy off by itself.
    property bool encounter: false

    signal chased

    // A sticker on the corner of the costume tab that says which wardrobe it opens.
    component Badge: Picture {
        art: "ui/round"
        x: 226
        y: -22
        width: 112
        height: 112
        visible: false
    }

    y: 1572
    width: 1080
    height: 246

    TabButton {
        objectName: "tab0"
        x: 20
        icon: "water"
        text: Words.of("tab.water")

        Icon { objectName: "settingButton"; name: "shrimp"; x: 206; y: 72; size: 88 }
        Item {
            objectName: "ebiSettingButton"
            visible: false

            Icon { name: "shrimp"; x: 196; y: 46; size: 116 }
            Icon { name: "sparkle"; x: 40; y: 66; size: 76 }
            // It stands out above the tab, so the tab's cover would not hide it: it goes with the tab.
            TimeTag { textName: "AutoCleanTextCover"; visible: !waterCover.visible; x: 14; y: 28 - height; width: 312 }
        }
    }
    Item {
        objectName: "nichijyoButton"
        anchors.fill: parent

        TabButton { objectName: "tab1"; x: 370; icon: "food"; text: Words.of("tab.food"); band: Theme.coralShade; halo: "#f9dc9a" }
        TabButton {
            objectName: "tab2"
            x: 720
            icon: "costume"
            text: Words.of("tab.costume")
            band: "#515a9a"
            halo: "#f8cfcf"

            // The badges stand out above the tab's corner, so the tab's cover would not hide them: they go with
            // the tab.
            Item {
                visible: !costumeCover.visible

                Badge {
                    objectName: "BabyEquipmentButton"
                    Icon { name: "dummy"; x: 16; y: 12; size: 80 }
                }
                // The rules show the night badge at bedtime and leave it so; it is only seen until morning.
                Item {
                    visible: tabs.asleep

                    Badge {
                        objectName: "NightEquipmentButton"
                        Picture { objectName: "NightEquipmentButtonImage"; art: "icons/nightcap"; x: 16; y: 12; width: 80; height: 80 }
                    }
                }
                Badge {
                    objectName: "BabyNightEquipmentButton"
                    Icon { name: "nightcap-baby"; x: 16; y: 12; size: 80 }
                }
            }
        }
    }
    TabCover { id: waterCover; objectName: "CloseTabCover0"; x: 20; icon: "water"; text: Words.of("tab.water") }
    TabCover {
        objectName: "CloseTabCover1"
        x: 370
        icon: tabs.babysat ? "babysitter" : "food"
        text: Words.of(tabs.babysat ? "tab.babysat" : tabs.unhatched ? "tab.unhatched" : "tab.food")

        TimeTag { textName: "BabySitterTextCover"; visible: tabs.babysat; x: 14; y: 28 - height; width: 312 }
    }
    TabCover {
        id: costumeCover

        objectName: "CloseTabCover2"
        x: 720
        icon: tabs.asleep ? "" : "costume"
        text: Words.of(tabs.unhatched ? "tab.unhatched" : "tab.costume")

        Item {
            visible: tabs.asleep
            opacity: 0.35

            Picture { objectName: "NightEquipmentButtonCloseImage"; art: "icons/nightcap"; x: 104; y: 24; width: 120; height: 120 }
        }
    }
    Tappable {
        id: chaseButton

        objectName: "breakEnemyButton"
        visible: false
        x: 364
        y: -14
        width: 702
        height: 266
        onTapped: tabs.chased()

        Picture { art: "ui/chase"; anchors.fill: parent }
        Icon { name: tabs.encounter ? "costume" : "tap"; x: 68; y: 60; size: 132 }
        Label {
            x: 236
            y: 40
            width: 420
            height: 176
            size: 64
            wrapMode: Text.Wrap
            color: Theme.paperLight
            style: Text.Outline
            styleColor: Words.language === 0 ? color : Theme.coralShade
            text: Words.of(tabs.encounter ? "tab.watch" : "tab.chase")
        }

        onVisibleChanged: if (!visible) chaseEnding.restart()
    }
    // The last few blows of a chase land where the food and costume tabs come back, and should open
    // neither, so the button's place stays deaf for a moment after it goes.
    MouseArea {
        id: chaseEcho

        x: chaseButton.x
        y: chaseButton.y
        width: chaseButton.width
        height: chaseButton.height
        visible: false
    }
    SequentialAnimation {
        id: chaseEnding

        PropertyAction { target: chaseEcho; property: "visible"; value: true }
        PauseAnimation { duration: 700 }
        PropertyAction { target: chaseEcho; property: "visible"; value: false }
    }
}
