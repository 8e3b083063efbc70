import QtQuick
import MorQi

// The visiting friend and the four sets that the truck brings him. A set is built only while it is on.
Rig {
    id: rig

    readonly property list<Param> glasses: [
        Param { name: "beer_1" },
        Param { name: "beer_2" },
        Param { name: "beer_3" },
        Param { name: "beer_4" },
        Param { name: "beer_5" },
        Param { name: "beer_6" },
        Param { name: "beer_7" },
        Param { name: "beer_8" },
        Param { name: "beer_9" },
        Param { name: "beer_10" }
    ]

    width: 720
    height: 440

    Beat { id: clock; rate: 20 }

    Param { id: drinkSet; name: "bansyaku_off_on" }
    Param { id: drinker; name: "bansyaku_morqis_off_on" }
    Param { id: drinkerWalk; name: "bansyaku_morqis_motion" }
    Param { id: drinkerTurn; name: "bansyaku_morqis_L_R" }
    Param { id: sips; name: "bansyaku_beer_stop_start" }
    Param { id: drinkLevel; name: "bansyaku_levele_1_2_3" }

    Loader {
        active: drinkSet.on
        sourceComponent: DrinkSet {
            time: clock.time
            attended: drinker.on
            arrived: drinkerWalk.amount
            turned: drinkerTurn.amount
            drinking: sips.on
            level: drinkLevel.amount
        }
    }

    Param { id: beerSet; name: "beer_off_on" }
    Param { id: extraBeer; name: "beer_other" }
    Param { id: emptied; name: "beer_kara" }
    Param { id: barmanWalk; name: "beer_morqis_motion" }

    Loader {
        active: beerSet.on
        sourceComponent: BeerSet {
            time: clock.time
            glasses: rig.glasses
            overflowing: extraBeer.on
            drunk: emptied.on
            gone: barmanWalk.amount
        }
    }

    Param { id: campSet; name: "marshmallow_off_on" }
    Param { id: fire; name: "marshmallow_fier" }
    Param { id: camper; name: "marshmallow_morqis" }
    Param { id: camperWalk; name: "marshmallow_morqis_motion" }
    Param { id: camperTurn; name: "marshmallow_morqis_L_R" }
    Param { id: marshmallow; name: "marshmallow" }
    Param { id: burn; name: "marshmallow_koge" }
    Param { id: bite; name: "marshmallow_eat" }

    Loader {
        active: campSet.on
        sourceComponent: MarshmallowSet {
            time: clock.time
            // The fire's ramp runs on to 105, and the flames grow all the way.
            blaze: Math.sqrt(Math.max(0, Math.min(1, (fire.value + 30) / 135)))
            attended: camper.on
            arrived: camperWalk.amount
            turned: camperTurn.amount
            offered: marshmallow.amount
            roast: burn.amount
            eaten: bite.amount
        }
    }

    Param { id: sushiSet; name: "sushi_off_on" }
    Param { id: egg; name: "egg_off_on" }
    Param { id: tuna; name: "maguro_off_on" }
    Param { id: salmon; name: "salmon_off_on" }
    Param { id: eggServed; name: "egg_teisyutu" }
    Param { id: tunaServed; name: "maguro_teisyutu" }
    Param { id: salmonServed; name: "salmon_teisyutu" }
    Param { id: handUp; name: "te_jyouge" }
    Param { id: handOut; name: "te_teisyutu" }
    Param { id: chefBow; name: "sushi_morqis_motion" }

    Loader {
        active: sushiSet.on
        sourceComponent: SushiSet {
            time: clock.time
            made: [egg.on, tuna.on, salmon.on]
            served: [eggServed.amount, tunaServed.amount, salmonServed.amount]
            raised: handUp.amount
            reach: handOut.amount
            bow: chefBow.amount
        }
    }
}
