#pragma once
// Hospitality: a truck brings one of four sets, and a visiting friend ("morukisu") enjoys it in a short
// scene.

#include "game/core/GameComponent.h"

namespace morqi {

class GameManager;
class PanelButton;
class hunger;

class morukisu : public GameComponent {
public:
    /// The values are those of the saved setMorukisuID.
    enum class Item { Drink = 0, Beer = 1, Marshmallow = 2, Sushi = 3 };
    static constexpr int kItems = 4;

    using GameComponent::GameComponent;

    void onStart() override;

    // The panel.
    void selectMorukisu(int id);
    /// Orders the chosen set, unless a delivery or a scene is still running.
    void setHospitalityItem();
    void tidyHospitalityItem();
    /// Tidies, but only once the scene is over.
    void convertHospitalityItem();
    void OpenURL_Void(const std::string& url);

    // The delivery.
    /// Brings the saved set again, unless a delivery or a scene is still running.
    void GoTrackVoid();

    // The beer.
    /// Fills the glasses by the time since it was placed.
    void GetLeaveTime_Beer();
    void GetLeaveTime_Beer_Void();

    // The marshmallow.
    void Stop_MarshmallowGame();
    bool isMasyumaroGame = false; ///< it is roasting, and a tap on the creature stops it

    // The truck fetches a set away. Only the drink's scene ends so by itself.
    Routine returnHome_Beer();
    Routine returnHome_Marshmallow();
    Routine returnHome_Osushi();
    /// Plays a scene in place of the one that is running.
    void perform(Routine act);

private:
    enum class BUTTON_STATE { SET, TIDY, CONVERT };
    enum class Trip { Delivery, Collection };
    static constexpr int kGlasses = 10;

    // The panel and the display (morukisu.cpp).
    void SwitchingButtons(BUTTON_STATE state);
    Routine whileBusy(Routine act);
    void stopPerforming();
    Routine SetMorqisu_ChangeDisplay();
    void resetParameters();
    Routine showBeer();
    bool isPlaced() const { return store.get(key::isSetMorukisu) > 0; }
    Item placedItem() const { return static_cast<Item>(store.get(key::setMorukisuID)); }
    Parameter part(std::string_view id) const { return morukisuModel.parameter(id); }
    Parameter glass(int number) const { return part("beer_" + std::to_string(number)); }

    // The truck (morukisuTruck.cpp).
    Routine GoTrack();
    /// `loading` runs from the moment that the truck sets out until the set is aboard.
    Routine collect(SceneObject stop, Routine loading);
    Routine loadSet();
    Routine loadGlasses();
    Routine enter(Trip trip);
    void driveTo(const SceneObject& stop, Seconds duration);
    void parkTruck();

    // The scenes (morukisuScenes.cpp). "Bansyaku" is an evening drink.
    Routine afterSetHospitalityItem();
    Routine DepartureBansyaku();
    Routine returnHome_Bansyaku();
    Routine testMove(); ///< fills the glasses
    Routine BeerMove(); ///< serves the creature a glass
    void takeBeerBack();
    Routine DepartureMarshmallow();
    Routine Start_MarshmallowGame();
    Routine FinishMarshmallowBake();
    Routine MakingSushiMotion();
    Routine serveSushi(std::string topping, float step, int count);

    int selectHospitalityItem = 0;
    RoutineHandle performance; ///< the delivery, or the scene that follows it
    RoutineHandle serving;

    std::vector<Image> ButtonBackImageList = scene.list<Image>("ButtonBackImageList", kItems);
    Image infoImage{scene, "hospitalityInfoImage"};
    Button SetButton{scene, "SetButton"};
    Button TidyButton{scene, "TidyButton"};
    Button convertButton{scene, "convertButton"};
    SceneObject marshmallowHint{scene, "marshmallowHint"};

    SceneObject morukisuObj{scene, "morukisuObj"};
    SceneObject HospitalityItemObj{scene, "HospitalityItemObj"};
    Model morukisuModel{scene, "morukisuModel"};
    SceneObject BeerStartObj{scene, "BeerStartObj"};
    SceneObject BeerFinishObj{scene, "BeerFinishObj"};
    Vec2 beerStartPosition = BeerStartObj.localPosition();

    Model TrackObj{scene, "TrackObj"};
    Parameter trackParameter_LR = TrackObj.parameter("hanten_L_R"); ///< shown while it collects
    SceneObject StartPos{scene, "StartPos"};
    SceneObject SetPos{scene, "SetPos"};
    SceneObject SushiPos{scene, "SushiPos"};
    SceneObject EndPos{scene, "EndPos"};
    SceneObject ReturnPos{scene, "ReturnPos"};

    Peer<GameManager> _GameManager{scene};
    Peer<hunger> _hunger{scene};
    Peer<PanelButton> _PanelButton{scene};
};

} // namespace morqi
