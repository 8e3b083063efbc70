import QtQuick
import MorQi

// One line of plain text that shrinks to fit its box. Give it a width and a height.
LazyText {
    property int size: Theme.labelSize

    color: Theme.ink
    font.family: Words.font
    // The Japanese font has no bold of its own, and a made-up one clogs its letters. An outline thickens them less.
    font.bold: Words.language !== 0
    style: Words.language === 0 && size >= Theme.labelSize ? Text.Outline : Text.Normal
    styleColor: color
    shrinksFrom: size
    minimumPixelSize: Theme.smallestSize
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
