import QtQuick
import MorQi

// One food, with what it costs and how much of the hunger gauge it fills. Its subject is the food's id.
DetailCard {
    id: card

    readonly property var food: Tables.of("foodData").nekoList[Number(subject)]

    objectName: "eatPanel"
    cardName: "HungerPanel"
    title: Words.of("food." + food.name + ".name")
    picture: food.StartImage
    description: Words.of("food." + food.name + ".about")
    price: food.point
    buyName: "eatButton"
    buyIcon: "food"
    buyText: Words.of("menu.feed")
    refusal: Words.of("menu.refusal")

    Label { x: 20; y: 20; width: 310; height: 70; color: Theme.tealDeep; text: Words.of("menu.fills").arg(card.food.hungerPoint) }
    Gauge { x: 356; y: 30; width: 398; height: 52; value: card.food.hungerPoint; to: 100 }
}
