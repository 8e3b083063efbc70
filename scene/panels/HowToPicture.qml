import QtQuick
import MorQi

// The illustration of one lesson of the guide. Its cast is built only while the page is open.
Picture {
    id: picture

    // "feed", "water", "enemy" or "sleep".
    required property string topic

    art: "ui/vignette"
    recolor: topic === "sleep" ? { "#8fd3cb": "#5a66a8", "#74c2bd": "#4c5798", "#5aacac": "#3e4784" } : {}
    width: 800
    height: 440

    Loader {
        active: picture.visible
        sourceComponent: ({ feed, water, enemy, sleep })[picture.topic]
    }
    Component {
        id: feed

        Item {
            Picture { art: "stage/0"; x: 130; y: 250; width: 150; height: 150; rotation: -8 }
            Picture { art: "food/flakes#falling"; x: 250; y: 100; width: 170; height: 170 }
            CreatureFigure { baby: true; face: "happy"; x: 400; y: 140; width: 300; height: 200 }
            Gauge { x: 450; y: 50; width: 230; value: 0.7 }
            Icon { name: "food"; x: 402; y: 30; size: 76 }
        }
    }
    Component {
        id: water

        Item {
            Picture { art: "ui/jar-fresh"; x: 110; y: 200; width: 180; height: 198; rotation: -5 }
            CreatureFigure { face: "happy"; x: 280; y: 60; width: 420; height: 224 }
            Icon { name: "shrimp"; x: 470; y: 280; size: 130 }
            Icon { name: "sparkle"; x: 180; y: 60; size: 100 }
        }
    }
    Component {
        id: enemy

        Item {
            Item {
                x: 490
                y: 200

                EnemyRig { enabled: false; kind: 1; scaleX: 0.72; scaleY: 0.72 }
            }
            Icon { name: "tap"; x: 540; y: 280; size: 140; rotation: -14 }
        }
    }
    Component {
        id: sleep

        Item {
            Icon { name: "sparkle"; x: 130; y: 70; size: 64 }
            Picture { art: "icons/moon"; recolor: ({ "#2b3263": Theme.paperLight }); x: 570; y: 36; width: 140; height: 140 }
            CreatureFigure { face: "asleep"; x: 170; y: 150; width: 440; height: 234 }
        }
    }
}
