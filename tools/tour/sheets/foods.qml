import QtQuick
import MorQi

// The nine foods, a column each, in all their forms.
Item {
    id: sheet

    readonly property var foods: ["flakes", "krill", "seaweed-roll", "ink-pasta", "sea-grapes", "crab-stick", "dumplings", "medicine", "mushroom"]
    readonly property var forms: ["#falling", "#lying", "-ricecake#falling", "-ricecake#lying", "-carrot#falling", "-carrot#lying", "-noodle"]

    width: 2020
    height: 1680

    Rectangle { anchors.fill: parent; color: Theme.teal }

    Grid {
        x: 20
        y: 10
        columns: sheet.foods.length
        columnSpacing: 22
        rowSpacing: 36

        Repeater {
            model: sheet.foods.length * sheet.forms.length

            Picture {
                required property int index
                readonly property string name: sheet.foods[index % sheet.foods.length] + sheet.forms[Math.floor(index / sheet.foods.length)]

                art: "food/" + name
                width: 200
                height: 200

                Text { anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } text: parent.name; color: Theme.paper; font.pixelSize: 14 }
            }
        }
    }
}
