import QtQuick
import MorQi

// The darkened room in which a rewarded film is shown. The film is built only while it plays.
Rectangle {
    property Component blueprint: BulletinFilm {}

    function goBack() { leave.tapped(); }

    objectName: "cinema"
    visible: false
    width: 1080
    height: 1920
    color: Theme.indigoDeep

    MouseArea { anchors.fill: parent; hoverEnabled: true; onWheel: wheel => wheel.accepted = true }
    MouseArea {
        signal tapped

        objectName: "cinemaScreen"
        y: 230
        width: 1080
        height: 1320
        onClicked: tapped()
    }
    ActionButton {
        id: leave
        objectName: "cinemaBack"
        x: 200
        y: 1640
        width: 680
        tone: ActionButton.Quiet
        icon: "back"
        text: Words.of("bulletin.leave")
    }
}
