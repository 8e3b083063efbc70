import QtQuick
import MorQi

// Running text that wraps, and shrinks if its box is too short.
Label {
    size: Theme.bodySize
    // Quicksand is too thin unless bold; Chinese and Japanese read better at their regular weight.
    font.bold: Words.language === 3
    style: Text.Normal
    // Japanese and Chinese take their line height from the Latin face that leads their fonts, which is
    // shorter than Chinese wants and taller than Japanese does; these keep each language's own spacing.
    lineHeight: [1.12, 1.2, 1.2, 1.05][Words.language]
    wrapMode: Text.Wrap
}
