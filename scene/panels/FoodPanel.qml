import QtQuick
import MorQi

// The menu, six foods to a page.
PaperPanel {
    id: panel

    readonly property var foods: Tables.of("foodData").nekoList
    readonly property int perPage: 6

    objectName: "panel1"
    title: Words.of("menu.title")

    page: Item {
        Pager {
            id: pager
            name: "food"
            anchors.fill: parent
            count: Math.ceil(panel.foods.length / panel.perPage)
            page: Grid {
                id: sheet

                required property int index
                readonly property int first: index * panel.perPage

                y: 14
                columns: 3
                columnSpacing: 16
                rowSpacing: 40

                Repeater {
                    model: Math.min(panel.perPage, panel.foods.length - sheet.first)

                    ChoiceTile {
                        required property int index
                        readonly property var food: panel.foods[sheet.first + index]

                        objectName: "foodChoice" + food.id
                        art: food.StartImage
                        text: Words.of("food." + food.name + ".name")
                        price: food.point
                    }
                }
            }
        }
        // The last page has a row to spare.
        Note { visible: pager.current === pager.count - 1; y: 450; icon: "heart"; text: Words.of("menu.tastes") }
    }
}
