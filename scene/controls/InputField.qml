import QtQuick
import MorQi

// A line to write on. Unlocking it gives it the keyboard; Enter, locking it or hiding it ends the entry.
FocusScope {
    id: field

    property alias text: input.text
    property alias readOnly: input.readOnly

    signal editingFinished

    function finish() {
        if (input.activeFocus) {
            // Keeps the word that an input method is still composing.
            Qt.inputMethod.commit(); // qmllint disable type
            input.focus = false;
        }
    }

    width: 600
    height: Theme.touchSize
    onVisibleChanged: if (!visible) finish()
    onReadOnlyChanged: {
        if (readOnly) {
            finish();
        } else if (visible) {
            input.forceActiveFocus();
            input.selectAll();
        }
    }

    Picture {
        art: "ui/tag-wide"
        recolor: ({ "#fbf2dc": Theme.paperLight, "#4a3530": field.readOnly ? Theme.sandShade : Theme.coral })
        anchors.fill: parent
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        clip: true
        activeFocusOnPress: !readOnly
        selectByMouse: !readOnly
        color: Theme.ink
        selectionColor: Theme.tealLight
        selectedTextColor: Theme.ink
        font { family: Words.font; bold: true; pixelSize: length > 14 ? Theme.captionSize : length > 10 ? Theme.bodySize - 2 : Theme.titleSize - 4 }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onEditingFinished: field.editingFinished()
    }
}
