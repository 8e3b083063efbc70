import QtQuick
import MorQi

// What the calendar sets down on the sand. The month's things take turns on one spot.
Item {
    id: decorations

    property var tints: ({})

    component Decoration: Picture {
        x: 225
        y: 1270
        width: 200
        height: 220
        visible: false
    }

    Decoration { objectName: "oddMonthObj"; art: "tank/odd-month"; recolor: decorations.tints }
    Decoration { objectName: "evenMonthObj"; art: "tank/even-month"; recolor: decorations.tints }
    Decoration { objectName: "momoObj"; art: "tank/peach-blossom"; recolor: decorations.tints }
    Decoration { objectName: "EasterObj"; art: "tank/easter"; recolor: decorations.tints }
    Decoration { objectName: "montylyObj"; art: "tank/monthly"; recolor: decorations.tints }
    Decoration { objectName: "RoseObj"; art: "tank/rose"; recolor: decorations.tints; x: 40; y: 1240 }

    Node {
        objectName: "WhiteDayObj"
        x: 890
        y: 1300
        width: 160
        height: 176
        visible: false

        Picture { objectName: "WhiteDayImg"; art: "tank/white-day0"; recolor: decorations.tints; anchors.fill: parent }
    }
}
