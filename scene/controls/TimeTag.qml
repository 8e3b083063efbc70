import QtQuick
import MorQi

// A paper tag with a clock, for the time that a helper has left. It is not seen while its text is empty.
// The rules tell the time in Japanese, so for other players the tag tells it in their own words instead,
// and keeps the rules' text out of sight.
Picture {
    id: tag

    property alias textName: label.objectName
    property alias text: label.text
    readonly property bool glossed: Words.language !== 0
    readonly property string gloss: {
        const numbers = text.match(/\d+/g);
        if (!glossed || !numbers)
            return "";
        return numbers.reduce((words, number) => words.arg(number), Words.of(numbers.length > 1 ? "ui.hoursLeft" : "ui.minutesLeft"));
    }

    art: "ui/tag-wide"
    width: 320
    height: 64
    opacity: text ? 1 : 0

    Icon { name: "clock"; x: 11; size: 46; anchors.verticalCenter: parent.verticalCenter }
    Label { x: 60; width: tag.width - 74; height: tag.height; size: 32; visible: tag.glossed; text: tag.gloss }
    Label {
        id: label
        x: 60
        width: tag.width - 74
        height: tag.height
        size: 32
        opacity: tag.glossed ? 0 : 1
        // The Latin font has no kana, and finding and opening a fallback for these few signs takes five
        // megabytes, so in English it takes the Japanese font. The Chinese ones have kana of their own.
        font.family: Words.language === 3 ? Tables.of("FontData").fontlist[0] : Words.font
        font.bold: false
        color: Theme.ink
    }
}
