#pragma once
// The moon over the night's tank, in the real moon's phase. It is drawn once, at start-up.

#include "game/core/GameComponent.h"

namespace morqi {

class Moon : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_moon() { getRealMoonJSONData(); }
    /// Draws the moon for the present moment.
    void getRealMoonJSONData();
    /// Draws a moon that is `_phase` percent lit: on the right, unless the longitude is negative.
    void monthDisplayCalculation(float _phase, float _subsolar_lon);
    /// Runs the search for full and new moons over a whole year, and changes nothing.
    void debugFullMoon();

    SceneObject moonAllObj{scene, "moonAllObj"};
    Image fullMoonObj{scene, "fullMoonObj"};       ///< the face
    Image unmask_moonObj{scene, "unmask_moonObj"}; ///< the disc above half, whose covers are light

private:
    /// A disc, a cover for each of its halves, and an oval cover whose width makes the curve.
    struct Disc {
        SceneObject whole;
        SceneObject left;
        SceneObject right;
        SceneObject oval;
    };

    void monthDisplayAdjustment(float _xScale, bool _isCoverLeft, bool _isCoverRight) {
        draw(crescent, _xScale, _isCoverLeft, _isCoverRight);
    }
    void unmask_monthDisplayAdjustment(float _xScale, bool _isCoverLeft, bool _isCoverRight) {
        draw(gibbous, _xScale, _isCoverLeft, _isCoverRight);
    }
    void draw(const Disc& disc, float ovalWidth, bool coverLeft, bool coverRight);

    Disc crescent{{scene, "moonObj"},
                  {scene, "halfMoonObj_left"},
                  {scene, "halfMoonObj_right"},
                  {scene, "moonObj_cover"}};
    Disc gibbous{unmask_moonObj,
                 {scene, "unmask_halfMoonObj_left"},
                 {scene, "unmask_halfMoonObj_right"},
                 {scene, "unmask_moonObj_cover"}};
};

} // namespace morqi
