import QtQuick
import MorQi

// Every portrait that the tables name.
Rectangle {
    id: sheet

    readonly property var lists: Tables.of("GenePanelData")
    readonly property var names: ["EggGrowthList", "BabyRandomGrowthList", "RandomGrowthList", "GenerationList",
        "AlbinoBabyRandomGrowthList", "AlbinoRandomGrowthList", "GenerationList_Albino",
        "MelaninBabyRandomGrowthList", "MelaninRandomGrowthList", "GenerationList_Melanin", "unsetGenerationList"]

    width: 3140
    height: 3220
    color: Theme.paper

    Grid {
        x: 15
        y: 15
        columns: 8
        columnSpacing: 10
        rowSpacing: 40

        Repeater {
            model: sheet.names.reduce((all, name) => all.concat(Array.from(sheet.lists[name])), [])

            Portrait {
                required property string modelData

                art: modelData
                width: 380
                height: 280

                Text { y: 282; text: parent.art; textFormat: Text.PlainText; color: Theme.ink; font.pixelSize: 22 }
            }
        }
    }
}
