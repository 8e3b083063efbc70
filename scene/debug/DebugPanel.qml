import QtQuick
import MorQi

// The developer's panel. The wiring fills its tabs and pages from the blueprints below.
Item {
    id: debug

    property string section: ""

    objectName: "debugObjects"
    width: 1080
    height: 1920
    visible: false

    // Shown by a test operation, to prove that a binding reaches the scene.
    Icon { objectName: "ppp"; name: "star"; x: 460; y: 330; size: 160; visible: false }

    Rectangle {
        id: sheet

        objectName: "debugPanel"
        y: 236
        width: 1080
        height: 1684
        color: Qt.alpha(Theme.indigoDeep, 0.88)
        visible: false

        MouseArea { anchors.fill: parent }
        Flickable {
            x: 20
            y: 96
            width: 1040
            height: 440
            contentHeight: readout.height
            clip: true

            LazyText {
                id: readout
                objectName: "debagText"
                width: 1040
                color: Theme.paper
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font { family: Words.language === 3 ? Tables.of("FontData").fontlist[0] : Words.font; pixelSize: 28 }
            }
        }
        InputField { objectName: "debugNumber"; x: 20; y: 550; width: 380; height: 110; text: "60"; readOnly: false }
        Slider { objectName: "togeSlider"; x: 420; y: 545; width: 520; to: 15; value: 3 }
        Label { objectName: "togeSizeText"; x: 950; y: 565; width: 110; height: 80; color: Theme.paper }
        Flow {
            id: tabs

            property Component blueprint: DebugKey {
                objectName: "debugTab:" + text
                width: 200
                chosen: debug.section === text
                onTapped: debug.section = text
            }

            objectName: "debugTabs"
            x: 20
            y: 680
            width: 1040
            spacing: 10
        }
        Item {
            property Component blueprint: Flow {
                property string text
                property Component blueprint: DebugKey { objectName: "debugKey:" + text }

                objectName: "debugPage:" + text
                width: 1040
                spacing: 12
                visible: debug.section === text
            }

            objectName: "debugPages"
            x: 20
            y: tabs.y + tabs.height + 40
        }
    }
    // The button and the frame rate sit in the header's one empty corner, under its three round buttons and
    // above the ribbon of births and deaths, where no page, title, bubble or control of the game ever is.
    DebugKey {
        objectName: "debugButton"
        x: 896
        y: 176
        width: 170
        height: 38
        text: "Debug"
        chosen: sheet.visible
        onTapped: sheet.visible = !sheet.visible
    }
    // On paper like the button, so that it can be read over the water of any tank at any hour.
    Rectangle {
        x: 652
        y: 176
        width: 232
        height: 38
        radius: 16
        color: Theme.paper
        border { color: Theme.ink; width: 3 }

        Label { objectName: "frameRateText"; anchors { fill: parent; margins: 4 } size: 26; color: Theme.ink }
    }
}
