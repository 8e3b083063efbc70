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
    TextMetrics { id: widthAt100; font.family: input.font.family; font.weight: input.font.weight; font.pixelSize: 100; text: input.text }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        clip: true
        activeFocusOnPress: !readOnly
        selectByMouse: !readOnly
        color: Theme.ink
        selectionColor: Theme.tealLight
        selectedTextColor: Theme.ink
        // Smaller for a long text, and smaller still where even that would run past the box. Latin letters are
        // bold in every language. Japanese asks for a weight just short of bold, which still finds the bold
        // Latin face but leaves the kana at their regular weight, for a made-up bold clogs them.
        font { family: Words.language === 0 ? "MorQi Japanese Field" : Words.font; weight: Words.language === 0 ? 650 : Font.Bold; pixelSize: Math.max(Theme.smallestSize, Math.min(length > 10 ? Theme.bodySize - 2 : Theme.titleSize - 4, Math.floor((width - 96) * 100 / Math.max(1, widthAt100.advanceWidth)))) }
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onEditingFinished: field.editingFinished()
    }
}
