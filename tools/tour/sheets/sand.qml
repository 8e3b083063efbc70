import QtQuick
import MorQi

// Everyone who can meet on the sand, where the game stands them: the shrimp at work beside the babysitter or
// her letter, and beside the plush toy and the visiting friend with each of his sets.
Rectangle {
    id: sheet

    readonly property var meetings: [
        { label: "shrimp, babysitter", shown: ["ebiObject", "YadikashiObj"], sitter: { item0: 30, baby1: 30 } },
        { label: "shrimp, thief's letter", shown: ["ebiObject", "Yokokujyo"] },
        visit("evening drink", { bansyaku_off_on: 30, bansyaku_morqis_off_on: 30, bansyaku_morqis_motion: 30, bansyaku_beer_stop_start: 30 }),
        visit("beer", { beer_off_on: 30, beer_1: 30, beer_2: 30, beer_3: 30, beer_4: 30, beer_5: 30, beer_6: 30 }),
        visit("marshmallow", { marshmallow_off_on: 30, marshmallow_morqis: 30, marshmallow_morqis_motion: 30, marshmallow_fier: 105, marshmallow: 30 }),
        visit("sushi", { sushi_off_on: 30, egg_off_on: 30, te_jyouge: 30, te_teisyutu: 30, egg_teisyutu: 30, maguro_off_on: 30, maguro_teisyutu: 30 })
    ]
    // How much of the canvas a cell shows, and from how far down.
    readonly property real shrink: 0.6
    readonly property real depth: 950

    function visit(set, pose) {
        return { label: "shrimp, plush, friend with the " + set, shown: ["ebiObject", "NuiObj", "morukisuObj"], friend: pose };
    }

    function named(item, name) {
        if (item.objectName === name)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name);
            if (found)
                return found;
        }
        return null;
    }

    width: 1320
    height: 1424
    color: Theme.paper

    Grid {
        x: 8
        y: 8
        columns: 2
        spacing: 8

        Repeater {
            model: sheet.meetings.length

            Item {
                id: cell

                required property int index
                readonly property var meeting: sheet.meetings[index]

                width: 1080 * sheet.shrink
                height: 700 * sheet.shrink + 44
                clip: true
                Component.onCompleted: {
                    for (const name of meeting.shown)
                        sheet.named(cell, name).visible = true;
                    sheet.named(cell, "YadikashiObj").pose = meeting.sitter ?? {};
                    sheet.named(cell, "morukisuModel").pose = meeting.friend ?? {};
                    // The plush toy waits above the tank until a rule drops it to its place.
                    const plush = sheet.named(cell, "NuiObj");
                    const landing = sheet.named(cell, "NuiEndPoint");
                    Object.assign(plush, { art: "toys/plush#0", localX: landing.localX, localY: landing.localY });
                }

                Item {
                    y: -sheet.depth * sheet.shrink
                    width: 1080
                    height: 1920
                    scale: sheet.shrink
                    transformOrigin: Item.TopLeft

                    TankBack {}
                    Shrimps {}
                    Hospitality {}
                    Toys {}
                    Babysitter {}
                }
                Rectangle { y: 700 * sheet.shrink; width: parent.width; height: 44; color: Theme.paper }
                Text { x: 8; y: 700 * sheet.shrink + 6; text: cell.meeting.label; color: Theme.ink; font.pixelSize: 26 }
            }
        }
    }
}
