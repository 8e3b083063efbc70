#pragma once
// The model parameters that show the creature's condition, looked up once so that writing them is cheap.

#include "engine/Handles.h"

#include <array>

namespace morqi {

struct Overlays {
    /// A parameter that the adult and the baby both have.
    struct Shared {
        Parameter adult;
        Parameter baby;

        void setShown(bool shown) const {
            adult.setShown(shown);
            baby.setShown(shown);
        }
    };

    Shared shared(std::string_view id) const { return {adult.parameter(id), baby.parameter(id)}; }

    Model adult;
    Model baby;

    // Written after a change of condition.
    Parameter HoppeParameter = adult.parameter("ikura"); ///< roe on the cheek
    Shared FatParameter = shared("odebu");
    Shared RedKageParameter = shared("red_kage");              ///< the flush of a fever
    Shared BlueKageParameter = shared("blue_kage");            ///< the pallor of a chill
    Shared YokoShiwaParameter = shared("yoko_shiwa");          ///< creases
    Shared BikkuriParameter = shared("bikkuri");               ///< startled eyes
    Parameter GiragiraParameter = adult.parameter("giragira"); ///< glaring eyes
    Parameter KumaParameter = adult.parameter("kuma");         ///< dark circles
    std::array<Parameter, 3> KaniParameter{adult.parameter("kani1"), adult.parameter("kani2"),
                                           adult.parameter("kani3")}; ///< eaten crabs
    Shared leftoverFoodParameter = shared("tabe_off_on");

    // Written on every frame.
    Shared EyeParameter = shared("eyes");        ///< shut; they open by themselves when nothing holds them
    Shared GessoriParameter = shared("gessori"); ///< emaciated
    Shared AlbinoParameter = shared("albino");
    Shared MelaninParameter = shared("melanin");
    Parameter monthly_10_Parameter_1 = baby.parameter("monthly_10_1");        ///< a bite of the pumpkin
    Parameter monthly_10_Parameter_2 = baby.parameter("monthly_10_2");        ///< and another
    Parameter monthly_12_star_Parameter = adult.parameter("monthly_12_star"); ///< the fallen star
    Parameter jara_Parameter = adult.parameter("jara");                       ///< the jingle's bells
    Parameter monthly_1_fude_Parameter = adult.parameter("monthly_1_fude");   ///< the dropped brush
    Parameter monthly_2_tebukuro_Parameter = adult.parameter("tebukuro_off"); ///< the dropped mitten
    Parameter ReverseParameter = adult.parameter("hanten");                   ///< facing right
};

} // namespace morqi
