import QtQuick
import MorQi

// Everything that the adult can wear.
Wardrobe {
}
