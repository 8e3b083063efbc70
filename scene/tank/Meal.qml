import QtQuick
import MorQi

// A meal: the food on its way down, the food where it settles, and the noodle day's slide.
Item {
    // The creature swims to the very point where the food lands, so the food is drawn under its chin.
    component Helping: Node {
        property alias art: picture.art

        visible: false

        Picture { id: picture; localX: 0; localY: -110; width: 200; height: 200 }
    }

    width: 1080
    height: 1920

    Node { objectName: "ricePointBefore"; localX: 0; localY: 1220 }
    Node { id: spot; objectName: "ricePoint"; localX: 0; localY: -350 }

    NoodleSlide { objectName: "NagashiSoumen"; x: 140; y: 260 }

    Helping { objectName: "rice1" }
    Helping { objectName: "rice2"; localX: spot.localX; localY: spot.localY }
}
