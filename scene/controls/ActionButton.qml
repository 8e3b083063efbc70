import QtQuick
import MorQi

// A button with an icon and a label. Its tone is coral for an action, gold for a reward, paper for a way out.
Tappable {
    id: button

    enum Tone { Action, Reward, Quiet }

    property int tone: ActionButton.Action
    property string icon
    property string text
    // Names the label, for a rule that writes it.
    property string textName
    // Marks a button whose reward comes after a short film.
    property bool film: false

    width: 380
    height: 130
    eager: textName !== ""

    look: Item {
        Picture {
            readonly property var colours: [
                {},
                { "#f0765c": Theme.gold, "#cc5647": Theme.goldShade },
                { "#f0765c": Theme.paperLight, "#cc5647": Theme.paperShade }
            ]

            anchors.fill: parent
            art: button.width > 520 ? "ui/button-wide" : "ui/button"
            recolor: colours[button.tone]
        }
        Icon { name: button.icon; x: 30; y: 16; size: 86 }
        Label {
            objectName: button.textName
            text: button.text
            x: 128
            y: 14
            width: button.width - x - (button.film ? 116 : 38)
            height: 90
            // Pale letters on a dimmed coral all but vanish, so a blocked action is written in ink.
            readonly property bool onCoral: button.tone === ActionButton.Action && button.enabled

            color: onCoral ? Theme.paperLight : Theme.ink
            style: onCoral || Words.language === 0 ? Text.Outline : Text.Normal
            styleColor: Words.language === 0 ? color : Theme.coralShade
        }
        Icon { name: "film"; x: button.width - 106; y: 24; size: 70; visible: button.film }
    }
}
