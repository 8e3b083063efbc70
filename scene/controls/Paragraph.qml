import QtQuick
import MorQi

// Running text that wraps, and shrinks if its box is too short.
Label {
    size: Theme.bodySize
    // Quicksand is too thin unless bold; Chinese and Japanese read better at their regular weight.
    font.bold: Words.language === 3
    style: Text.Normal
    lineHeight: Words.language === 0 ? 1.4 : 1.05
    wrapMode: Text.Wrap
}
