import QtQuick
import MorQi

// The garden eels' burrows at the front right corner of the sand. They keep watch through every visit, so they
// take the one corner that nobody else needs: the food and the toys wait left of them, the friend and the
// babysitter stand behind and beside them, and the easel stands clear of them. Three quarters of their drawing's
// size and a little closer together than drawn, so that the three still read as three.
Item {
    x: 806
    y: 1230
    width: 300
    height: 340
    transformOrigin: Item.BottomRight
    scale: 0.75

    EelRig { objectName: "ChinnanagoObj"; visible: false; spread: 0.6 }
}
