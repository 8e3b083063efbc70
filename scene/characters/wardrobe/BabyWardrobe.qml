import QtQuick
import MorQi

// Everything that the baby can wear.
Wardrobe {
}
