import QtQuick
import MorQi

// Each hospitality set as its story goes on, then the truck both ways, the menu's pictures and the served beer.
Rectangle {
    id: sheet

    readonly property var moments: [
        drink("walking in", { bansyaku_morqis_motion: 22 }),
        drink("level 1", { bansyaku_beer_stop_start: 30 }),
        drink("level 2", { bansyaku_beer_stop_start: 30, bansyaku_levele_1_2_3: 0 }),
        drink("level 3, leaving", { bansyaku_levele_1_2_3: 30, bansyaku_morqis_L_R: 30 }),
        beer("no glasses", 0, {}),
        beer("six glasses", 6, {}),
        beer("more than ten", 10, { beer_other: 30 }),
        beer("being collected", 7, { beer_kara: 30, beer_morqis_motion: -29 }),
        camp("kindling", { marshmallow_fier: 0, marshmallow: -30 }),
        camp("coming out", { marshmallow: -12 }),
        camp("raw", {}),
        camp("browning", { marshmallow_koge: -15 }),
        camp("golden", { marshmallow_koge: 0 }),
        camp("burnt", { marshmallow_koge: 30 }),
        camp("stopped raw", { marshmallow_morqis_L_R: 30 }),
        camp("eaten", { marshmallow_koge: 0, marshmallow_eat: 0 }),
        sushi("egg made", { te_jyouge: 30 }),
        sushi("egg on its way", { te_jyouge: 30, egg_teisyutu: 0, te_teisyutu: 0 }),
        sushi("tuna served", { te_jyouge: 30, te_teisyutu: 30, egg_teisyutu: 30, maguro_off_on: 30, maguro_teisyutu: 30 }),
        sushi("all served, bowing", { egg_teisyutu: 30, maguro_off_on: 30, maguro_teisyutu: 30, salmon_off_on: 30, salmon_teisyutu: 30, sushi_morqis_motion: 30 })
    ]

    function drink(label, changes) {
        return { label, pose: Object.assign({ bansyaku_off_on: 30, bansyaku_morqis_off_on: 30, bansyaku_morqis_motion: 30 }, changes) };
    }

    function beer(label, glasses, changes) {
        const pose = Object.assign({ beer_off_on: 30 }, changes);
        for (let glass = 1; glass <= glasses; ++glass)
            pose["beer_" + glass] = 30;
        return { label, pose };
    }

    function camp(label, changes) {
        const roasting = { marshmallow_off_on: 30, marshmallow_morqis: 30, marshmallow_morqis_motion: 30, marshmallow_fier: 105, marshmallow: 30 };
        return { label, pose: Object.assign(roasting, changes) };
    }

    function sushi(label, changes) {
        return { label, pose: Object.assign({ sushi_off_on: 30, egg_off_on: 30 }, changes) };
    }

    width: 3200
    height: 3200
    color: Theme.teal

    Grid {
        columns: 4

        Repeater {
            model: sheet.moments.length

            Item {
                id: cell

                required property int index

                width: 800
                height: 500
                clip: true

                FriendRig { x: 60; pose: sheet.moments[cell.index].pose }
                Text { x: 80; y: 446; text: sheet.moments[cell.index].label; color: Theme.paper; font.pixelSize: 32 }
            }
        }
    }

    TruckRig { x: 30; y: 2650 }
    TruckRig { x: 920; y: 2650; scaleX: -550; pose: ({ hanten_L_R: 30 }) }
    Grid {
        x: 1850
        y: 2560
        columns: 2

        Repeater {
            model: 4

            Picture { required property int index; art: "hospitality/item" + index; width: 300; height: 300 }
        }
    }
    Picture { art: "hospitality/beer-falling"; x: 2540; y: 2700; width: 240; height: 360 }
    Picture { art: "hospitality/beer-served"; x: 2840; y: 2700; width: 240; height: 360 }
}
