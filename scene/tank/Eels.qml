import QtQuick
import MorQi

// The garden eels' burrows at the front right corner of the sand. They keep watch through every visit, so they
// take the one corner that nobody else needs: the food and the toys wait left of them, the friend and the
// babysitter stand behind and beside them, and the easel stands clear of them at the back. Seven tenths of their
// drawing's size, closer together than drawn but each still clear of the next, with their burrows a little way
// into the sand from its front edge and from the glass.
Item {
    x: 776
    y: 1198
    width: 300
    height: 340
    transformOrigin: Item.BottomRight
    scale: 0.7

    EelRig { objectName: "ChinnanagoObj"; visible: false; spread: 0.8 }
}
