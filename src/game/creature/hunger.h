#pragma once
// The creature's hunger and its meals ("rice"), from the menu to the face that it makes afterwards.
// The babysitter's countdown is here too, since the babysitter does the feeding while it stays.

#include "game/core/GameComponent.h"
#include "game/creature/MinuteCounter.h"

namespace morqi {

class AudioManager;
class DeathManagement;
class Equipment;
class GameManager;
class Growth;
class LocalNotificationManager;
class LotteryEnemy;
class Mornaquid;
class PanelButton;
class ToyController;
class Yadokashi;
class eventScript;

/// The ids of the foods that do more than feed.
namespace foodId {
constexpr int kInky = 3;     ///< the baby's octopus costume squirts its ink
constexpr int kCrab = 5;     ///< the toy crabs are eaten with it
constexpr int kSurprise = 6; ///< may startle the creature
constexpr int kMedicine = 7;
constexpr int kStrange = 8; ///< gives an adult glaring eyes
} // namespace foodId

class hunger : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// By stage, the minutes of hunger at which the creature dies.
    static constexpr std::array HungerList{525600, 525600, 525600, 60, 290, 360, 480, 720, 360, 360};
    /// A tenth of that, and 0 for the eggs.
    static constexpr std::array HungerList_par{0, 0, 0, 6, 29, 36, 48, 72, 36, 36};

    void StartMethod_hunger();
    /// Dims the card's button while it would refuse.
    void update() override;

    // Getting hungry.
    void AdvanceOneMinute();
    /// Shows `point` on the gauge of a stage, and saves the field `hungerPoint`, which it does not change.
    void setHungerPoint(int growthRank, int point);
    /// Decides anew whether the creature is emaciated ("gessori").
    void checkGessori();
    /// A baby's hunger as the same share of an adult's limit.
    static int adultHunger(int babyHunger);

    // A meal, in the order of its steps.
    /// Chooses a food and shows its card.
    void changeHunger(int hungerID);
    /// Whether the points cover the chosen food, and no meal is under way.
    bool canEat() const;
    /// Pays for the chosen food and serves it.
    void eat();
    Routine riceMove();
    /// Chooses the picture of the falling food.
    void ChangeRice1(int hungerID);
    /// Chooses the picture of the food on the sand.
    void ChangeRice2(int hungerID);
    /// The meal's effects, once the creature has reached the food.
    Routine eatProcess();
    /// For the debug panel: a full stomach.
    void eatProcess_Test();

    Seconds span = kGameMinute;
    bool HungerFlg = false;
    int hungerPoint = 0; ///< minutes of hunger; 0 is full
    int fatPoint = 0;    ///< meals taken while nearly full
    Slider hungerSlider{scene, "hungerSlider"};

    bool isLunch = false;        ///< a meal is under way, from payment to its last face
    int currentHunger = 0;       ///< the food of that meal
    Image rice1{scene, "rice1"}; ///< the falling food
    Image rice2{scene, "rice2"}; ///< the food on the sand
    SceneObject ricePoint{scene, "ricePoint"};
    SceneObject ricePointBefore{scene, "ricePointBefore"};

    bool isBabySitter = false;
    bool isBabySitterMove = false; ///< the babysitter is coming or going
    int BabySitterTime = 0;        ///< minutes left of its stay
    SceneObject BabySitterPosition_after{scene, "BabySitterPosition_after"};
    SceneObject player{scene, "player"};

private:
    /// The festive food that a costume serves in place of the chosen one.
    enum class EventRice { None, RiceCake, Carrot };

    Routine hungerCountCoroutine();
    void countDownBabysitter();

    const food& foodOf(int hungerID) const;
    bool isServedAsNoodles(int hungerID) const;

    // The steps of eatProcess.
    void countOverfeeding();
    void relieveHunger();
    void affectToysAndCostume();
    void eatToyCrabs();
    void returnEatenCrabs();
    void refreshSideButtons();
    void wipeFace();
    Routine reactToSpecialFood();
    Routine takeMedicine();
    Routine eatStrangeFood();
    Routine reactToTaste();

    int selectHunger = 0; ///< the food chosen on the menu
    EventRice chengeEventRiceNum = EventRice::None;
    Image HungerPanel{scene, "HungerPanel"}; ///< the card of that food
    SceneObject eatPanel{scene, "eatPanel"};
    Button eatButton{scene, "eatButton"};

    Peer<AudioManager> _audioManager{scene};
    Peer<DeathManagement> _deathManagement{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<LotteryEnemy> _lotteryEnemy{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<ToyController> _ToyController{scene};
    Peer<Yadokashi> _yadokashi{scene};
    Peer<eventScript> _eventScript{scene};
};

} // namespace morqi
