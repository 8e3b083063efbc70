import QtQuick
import MorQi

// A meal: the food on its way down, the food where it settles, and the noodle day's slide.
Item {
    width: 1080
    height: 1920

    Node { objectName: "ricePointBefore"; localX: 0; localY: 1110 }
    Node { objectName: "ricePoint"; localX: 0; localY: -440 }

    NoodleSlide { objectName: "NagashiSoumen"; x: 140; y: 240 }

    Picture { objectName: "rice1"; visible: false; localX: 0; localY: 1110; width: 200; height: 200 }
    Picture { objectName: "rice2"; visible: false; localX: 0; localY: -440; width: 200; height: 200 }
}
