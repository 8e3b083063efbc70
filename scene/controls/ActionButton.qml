import QtQuick
import MorQi

// A button with an icon and a label. Its tone is coral for an action, gold for a reward, paper for a way out.
Tappable {
    id: button

    enum Tone { Action, Reward, Quiet }

    property int tone: ActionButton.Action
    property alias icon: picture.name
    property alias text: label.text
    // Names the label, for a rule that writes it.
    property alias textName: label.objectName
    // Marks a button whose reward comes after a short film.
    property bool film: false

    readonly property var colours: [
        {},
        { "#f0765c": Theme.gold, "#cc5647": Theme.goldShade },
        { "#f0765c": Theme.paperLight, "#cc5647": Theme.paperShade }
    ]

    width: 380
    height: 130

    Picture {
        anchors.fill: parent
        art: button.width > 520 ? "ui/button-wide" : "ui/button"
        recolor: button.colours[button.tone]
    }
    Icon { id: picture; x: 30; y: 16; size: 86 }
    Label {
        id: label
        x: 128
        y: 14
        width: button.width - x - (button.film ? 116 : 38)
        height: 90
        color: button.tone === ActionButton.Action ? Theme.paperLight : Theme.ink
        style: button.tone === ActionButton.Action || Words.language === 0 ? Text.Outline : Text.Normal
        styleColor: Words.language === 0 ? color : Theme.coralShade
    }
    Icon { name: "film"; x: button.width - 106; y: 24; size: 70; visible: button.film }
}
