import QtQuick
import MorQi

// The egg: a yolk, a first curl, a sleeper and, for portraits, one about to hatch.
Picture {
    property int stage: 0

    width: 300
    height: 300
    art: "creature/egg" + stage
}
