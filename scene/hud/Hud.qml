import QtQuick
import MorQi

// Everything that lies over the tank. Its children, the panels, go above the buttons and under the banner.
Item {
    id: hud

    property alias encounter: tabs.encounter
    readonly property alias babysat: side.babysat
    readonly property alias babysitterTime: side.babysitterTime
    readonly property alias eelsOnDuty: side.eelsOnDuty

    signal chased

    width: 1080
    height: 1920

    Header { id: header }
    SideButtons { id: side }
    Tabs { id: tabs; unhatched: header.showsEgg; asleep: side.asleep; babysat: side.babysat; onChased: hud.chased() }
    BulletinStrip {}
    Banner { z: 1 }
    LazyItem { z: 2; width: 1080; height: 1920; source: "Iris.qml"; holdsNames: true }
    EscapeKey { scope: hud }
}
