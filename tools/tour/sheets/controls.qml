import QtQuick
import MorQi

// The kit of controls, and every icon.
Rectangle {
    width: 1900
    height: 1500
    color: Theme.paper

    Flow {
        x: 40
        y: 40
        width: 1820
        spacing: 36

        ActionButton { icon: "food"; text: Words.of("menu.feed") }
        ActionButton { width: 620; tone: ActionButton.Reward; icon: "shrimp"; film: true; text: Words.of("water.call") }
        ActionButton { width: 340; tone: ActionButton.Quiet; icon: "back"; text: Words.of("ui.back") }
        ActionButton { width: 340; enabled: false; icon: "food"; text: Words.of("menu.feed") }
        ChoiceTile { art: "food/krill#falling"; text: Words.of("food.krill.name"); price: 90 }
        TabButton { icon: "water"; text: Words.of("tab.water") }
        TabCover { visible: true; icon: "food"; text: Words.of("tab.food") }
        SideButton { icon: "moon"; text: Words.of("side.sleep") }
        RoundButton { icon: "next" }
        Column {
            spacing: 20

            Gauge { width: 400; value: 0.6 }
            Slider { width: 400; value: 6 }
            ActionButton {
                icon: "food"
                text: Words.of("menu.feed")

                Cover { visible: true; anchors.fill: parent }
            }
        }
        Note { icon: "points"; text: Words.of("howTo.feed.note") }
        Column {
            spacing: 16

            Heading { text: Words.of("profile.name") }
            InputField { text: "MorQi"; readOnly: true }
        }
    }
    Grid {
        x: 40
        y: 860
        columns: 12

        Repeater {
            model: [
                "water", "shrimp", "food", "costume", "moon", "sun", "babysitter", "toy", "hospitality", "eel", "news",
                "records", "settings", "previous", "next", "back", "check", "pencil", "clock", "lock", "film", "points",
                "music", "sound", "guide", "star", "games", "shop", "goods", "chat", "megaphone", "friends", "diary",
                "egg", "heart", "warning", "tap", "home", "dummy", "nightcap", "nightcap-baby", "sparkle"
            ]

            Item {
                id: specimen

                required property string modelData

                width: 152
                height: 154

                Icon { name: specimen.modelData; x: 21; size: 110 }
                Label { y: 110; width: 152; height: 32; size: 22; text: specimen.modelData }
            }
        }
    }
}
