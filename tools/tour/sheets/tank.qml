import QtQuick
import MorQi

// The tank in every theme at every time of day, then dirty, dark and decorated, and the moon's phases.
Rectangle {
    id: sheet

    readonly property var themes: Tables.of("BackGroundData").AquariumList
    readonly property var hours: ["DayTime", "Evening", "Night"]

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

    function tankChanges(theme, hour) {
        const water = theme["WaterColor_" + hour];
        const changes = {
            BackgroundImage: { art: theme.BackGroundSprite },
            SandImage: { art: theme.SandSprite },
            FooderSpace: { color: theme.SandColor },
            HeaderSpace: { color: water },
            WaterColorImage: { color: water },
            moonAllObj: { visible: hour === "Night" }
        };
        for (const cover of ["CoverLeft", "CoverRight", "CoverAll", "UnmaskAll"])
            changes[cover + "_MoonImage"] = { color: theme.WaterColor_Night };
        return changes;
    }

    // `lit` is the moon's lit share in per cent.
    function moonChanges(lit, waxing) {
        const oval = { scaleX: Math.abs(lit - 50) / 50 };
        return {
            moonAllObj: { visible: true },
            fullMoonObj: { visible: lit === 100 },
            moonObj: { visible: lit <= 50 },
            moonObj_cover: oval,
            halfMoonObj_left: { visible: waxing || lit === 0 },
            halfMoonObj_right: { visible: !waxing || lit === 0 },
            unmask_moonObj: { visible: lit > 50 && lit < 100 },
            unmask_moonObj_cover: oval,
            unmask_halfMoonObj_left: { visible: !waxing },
            unmask_halfMoonObj_right: { visible: waxing }
        };
    }

    function apply(item, changes) {
        for (const name in changes)
            Object.assign(named(item, name), changes[name]);
    }

    readonly property var views: {
        const shown = { visible: true };
        const list = [];
        for (const theme of themes) {
            for (const hour of hours)
                list.push({ label: theme.Name + ", " + hour, theme, hour, extra: {} });
        }
        const states = {
            "Lights out": { nightImage: shown },
            "Half dirty, Easter": { dirtWaterImage: { opacity: 0.5 }, EasterObj: shown },
            "Dirty, calendar": { dirtWaterImage: { opacity: 1 }, montylyObj: shown },
            "Odd month, rose": { oddMonthObj: shown, RoseObj: shown },
            "Even month, White Day": { evenMonthObj: shown, WhiteDayObj: shown },
            "Peach, White Day": { momoObj: shown, WhiteDayObj: shown, WhiteDayImg: { art: "tank/white-day1" } }
        };
        for (const label in states)
            list.push({ label, theme: themes[0], hour: "DayTime", extra: states[label] });
        return list;
    }

    width: 2226
    height: 2250
    color: Theme.paper

    Grid {
        x: 8
        columns: 6
        columnSpacing: 10

        Repeater {
            model: sheet.views.length

            Item {
                id: cell

                required property int index
                readonly property var view: sheet.views[index]

                width: 360
                height: 676
                Component.onCompleted: {
                    sheet.apply(cell, sheet.tankChanges(view.theme, view.hour));
                    sheet.apply(cell, view.extra);
                }

                Item {
                    scale: 1 / 3
                    TankBack {}
                    TankFront {}
                }
                Text { x: 8; y: 644; text: cell.view.label; color: Theme.ink; font.pixelSize: 22 }
            }
        }
    }

    Rectangle { y: 2030; width: 1620; height: 220; color: sheet.themes[0].WaterColor_Night }
    Row {
        y: 2050

        Repeater {
            model: [0, 12, 30, 50, 80, 100, 75, 50, 20]

            Item {
                id: phase

                required property int index
                required property int modelData

                width: 180
                height: 180
                Component.onCompleted: sheet.apply(phase, sheet.moonChanges(modelData, index < 5))

                Moon { anchors.centerIn: parent; scale: 0.6 }
            }
        }
        Repeater {
            model: 3

            Picture { required property int index; art: "tank/theme" + index; width: 180; height: 180 }
        }
    }
}
