import QtQuick
import MorQi

// The gift, February and March costumes, and the two cats, which are never worn.
FittingSheet {
    adultOutfits: Costumes.parametersOf(["gift", "february", "march"], [])

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 40 }
        spacing: 60

        Repeater {
            model: Costumes.table.neko.length

            CostumePicture {
                required property int index

                width: 360
                height: 360
                family: "neko"
                number: index
            }
        }
    }
}
