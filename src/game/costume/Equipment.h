#pragma once
// What the creature wears, and every mark that its condition leaves on it.
//
// The eight families of costume are one mechanism, driven by a table. The day families exclude each other;
// a night costume is worn beside any of them, and shows only in sleep.

#include "game/core/GameComponent.h"
#include "game/costume/Overlays.h"

#include <optional>

namespace morqi {

class AquariumController;
class ArtworkController;
class AudioManager;
class CheckOverlap;
class GameManager;
class Growth;
class LocalNotificationManager;
class PanelButton;
class eventScript;
class hunger;

/// The numbers of the costumes that have rules of their own.
namespace costume {
// Normal costumes.
constexpr int kLantern = 4;     ///< lights the deep
constexpr int kUrchinSpine = 6; ///< breaks an enemy
constexpr int kSwimRing = 7;
constexpr int kSweetBox = 9;    ///< turns an enemy away
constexpr int kRequest = 10;    ///< what the players asked for: see `eventScript::RequestNum`
constexpr int kMonthPiece = 11; ///< the baby's has the same number
constexpr int kSandcastle = 12; ///< lasts until the month ends
constexpr int kSunglasses = 14; ///< leaves a tan line in August
// Baby costumes.
constexpr int kBabySwimRing = 0; ///< grows up with the baby
constexpr int kSprout = 3;       ///< doubles growth and points
constexpr int kOctopus = 4;
constexpr int kSushi = 7;      ///< doubles growth and points
constexpr int kJellyLamp = 10; ///< lights the deep
constexpr int kPriceTag = 14;  ///< costs the month's price
// Night, gift and March costumes.
constexpr int kSleepMask = 3;
constexpr int kHeadphones = 3;
constexpr int kPeachGardener = 0; ///< plays March's picture game
constexpr int kFestivalDoll = 1;

// The forms of the costumes that are drawn by lot.
constexpr int kSushiToppings = 5;
constexpr int kSleepMasks = 8; ///< counted from 1

/// The combined costumes of which the sweet box is a piece.
constexpr bool includesSweetBox(int combined) {
    return (combined >= 10 && combined <= 16) || combined == 29 || combined == 30;
}
} // namespace costume

class Equipment : public GameComponent {
    /// One family's state.
    struct Rail {
        bool worn = false;
        int number = 0;   ///< stays when the costume comes off
        int selected = 0; ///< the card that was opened last
        /// The costume that the display shows when it is this family's turn.
        std::optional<int> posed;
        std::vector<Parameter> parameters; ///< by number
    };
    std::array<Rail, kFamilyNames.size()> rails;
    Rail& rail(Family family) { return rails.at(static_cast<std::size_t>(family)); }
    const Rail& rail(Family family) const { return rails.at(static_cast<std::size_t>(family)); }

public:
    Equipment(Scene& scene, const Services& services);

    void StartMethod_Equipment();

    // What is worn. Under a combined costume the later of its two pieces counts as worn too.
    bool wears(Family family) const { return rail(family).worn; }
    bool wears(Family family, int number) const { return wears(family) && numberOf(family) == number; }
    /// Always within the family's table, and kept after the costume has come off.
    int numberOf(Family family) const { return rail(family).number; }
    /// The sprout and the sushi double a baby's growth and points.
    bool doublesGrowth() const;
    /// The minutes that the night costume adds to a safe sleep; 0 without one.
    int extraSleepMinutes() const;

    // The catalogue.
    /// In MP, this month. For the sushi, whose price is drawn when it is bought, it is the least.
    int priceOf(Family family, int number) const;
    /// Whether the adult's month piece would be seen on it this month.
    bool monthPieceShows() const;

    // Choosing: puts a costume on the card.
    void choose(Family family, int number);
    void changeEquipment(int _EquipmentID) { choose(Family::Normal, _EquipmentID); }
    void changeNightEquipment(int _EquipmentID) { choose(Family::Night, _EquipmentID); }
    void changeBabyEquipment(int _EquipmentID) { choose(Family::Baby, _EquipmentID); }
    void changeNekoEquipment(int _EquipmentID) { choose(Family::Neko, _EquipmentID); }
    void changeGiftEquipment(int _EquipmentID) { choose(Family::Gift, _EquipmentID); }
    void changeFebruaryEquipment(int _EquipmentID) { choose(Family::February, _EquipmentID); }
    void changeMarchEquipment(int _EquipmentID) { choose(Family::March, _EquipmentID); }
    /// Has the night costumes modelled by a baby, if the creature is one.
    void CheckBabyPanel();

    // Buying the chosen costume and putting it on. With too few points nothing changes.
    void SetEquipment();
    void SetMonthEquipment(int _month);
    void SetAprilEquipment();
    void SetNightEquipment();
    void SetBabyEquipment();
    void SetNekoEquipment();
    void SetGiftEquipment();
    void SetFebruaryEquipment();
    void SetMarchEquipment();

    // Taking off. The flag falls at once and the display follows.
    void takeOff(Family family);
    void UnSetEquipment() { takeOff(Family::Normal); }
    void UnSetOverlapEquipment() { takeOff(Family::Combined); }
    void UnSetNightEquipment() { takeOff(Family::Night); }
    void UnSetNekoEquipment() { takeOff(Family::Neko); }
    void UnSetGiftEquipment() { takeOff(Family::Gift); }
    void UnSetFebruaryEquipment() { takeOff(Family::February); }
    void UnSetMarchEquipment() { takeOff(Family::March); }
    void unsetBabyEquipment();
    Routine UnSetEquipmentCoroutine() { return takeOffRoutine(Family::Normal); }
    /// Every family but the night's.
    void ClearEquipment();

    // Changes that come of living.
    /// On growing up: a baby's swim ring becomes the adult's. Does nothing if it is not worn.
    void growUpBabyCostume();
    /// On a meal of squid: a worn octopus inks. Does nothing if it is not worn.
    void inkOctopus();
    /// At a month's end: the month's piece or the sandcastle comes off.
    void takeOffLastMonthsCostume();
    /// Makes both models' month piece that of `month`.
    void bindMonthPiece(int month);

    // Which drawing stands for a costume.
    /// Poses each family at its number, worn or not, for the next display.
    void ResetEquipment();
    void overlapEquipment(int _num);
    /// "Tako" is the octopus: 0 as it is bought, 1 after it has inked.
    void setTakoBabyEquipment(int _takoBabyEquipmentID);
    void setOsushiBabyEquipment(int _osushiBabyEquipmentID);
    /// Draws one of the eight sleep masks.
    void rouletteNightEquipment();

    // The display. Call a refresh after changing what it shows; its pass runs one frame later.
    void refreshCostumes() { start(equipmentDisplayChangeCoroutine()); }
    void refreshOverlays() { start(emotionDisplayChangeCoroutine()); }
    Routine equipmentDisplayChangeCoroutine();
    Routine emotionDisplayChangeCoroutine();
    void equipmentDisplayChange();
    /// The overlays of the creature's condition: fat, fever, crabs and so on.
    void emotionDisplayChange();
    /// The overlays that are written on every frame.
    void lateUpdate() override;

    // For the debug panel.
    /// Toggles being tipsy.
    void setYopparai();
    /// The lettering: notes rise from the head, thirty times over.
    Routine DJEquipmentCoroutine();

    Model MorQiModel{scene, "AdultObj"};
    Model BabyMorQiModel{scene, "BabyObj"};

    /// How much of a meal is left on each model's face, from hidden to shown.
    float leftoverFoodScore = Parameter::kHidden;
    float leftoverFoodScore_baby = Parameter::kHidden;
    // The eyes stay shut while either face is being made.
    bool isEatAction = false;
    bool isDisgustingFace = false;

    // The families' state by name. "Overlap" is the combined costume and "Neko" the cats.
    bool& isEquipment = rail(Family::Normal).worn;
    bool& isNightEquipment = rail(Family::Night).worn;
    bool& isBabyEquipment = rail(Family::Baby).worn;
    bool& isOverlapEquipment = rail(Family::Combined).worn;
    bool& isNekoEquipment = rail(Family::Neko).worn;
    bool& isGiftEquipment = rail(Family::Gift).worn;
    bool& isFebruaryEquipment = rail(Family::February).worn;
    bool& isMarchEquipment = rail(Family::March).worn;
    int& currentEquipment = rail(Family::Normal).number;
    int& currentNightEquipment = rail(Family::Night).number;
    int& currentBabyEquipment = rail(Family::Baby).number;
    int& OverlapEquipmentID = rail(Family::Combined).number;
    int& currentNekoEquipment = rail(Family::Neko).number;
    int& currentGiftEquipment = rail(Family::Gift).number;
    int& currentFebruaryEquipment = rail(Family::February).number;
    int& currentMarchEquipment = rail(Family::March).number;
    int& selectEquipment = rail(Family::Normal).selected;

private:
    // The start-up.
    void getModelParameters();
    void restore(Family family);

    // The steps of a purchase.
    /// Takes the price and closes the panel, or sounds the refusal and gives false.
    bool pay(int price);
    bool payFor(Family family) { return pay(priceOf(family, rail(family).selected)); }
    /// Wears the chosen costume in place of every other day costume.
    void changeInto(Family family);
    void putOn(Family family);
    void saveWorn(Family family);
    void makeRoomForNormalCostume();
    /// The month's piece and the April costume. The picture game runs only while it is their month.
    void wearMonthPiece(bool isItsMonth);
    void stopPictureGame();
    void startPictureGame();
    /// Shows the change, and moves the alerts that depend on the costume.
    void announceChange();

    Routine takeOffRoutine(Family family);
    /// Puts another parameter behind a costume's number, and hides the one that stood there.
    static void rebind(Parameter& slot, const Model& model, std::string_view id);
    void bindSleepMask(int mask);

    // The steps of the costume display.
    void hide(Family family) const;
    void show(Family family, const std::vector<Parameter>& parameters) const;
    void displayNightCostume() const;
    std::optional<Family> familyOnShow() const;
    void displayDayCostume(Family family);
    void displayMonthPiece();
    bool isSet(IntKey flag) const { return store.get(flag) == 1; }

    Peer<AquariumController> _AquariumController{scene};
    Peer<ArtworkController> _ArtworkController{scene};
    Peer<AudioManager> _AudioManager{scene};
    Peer<CheckOverlap> _checkOverlap{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<hunger> _hunger{scene};

    Image EquipmentPanel{scene, "EquipmentCard"}; ///< the card of every family
    SceneObject NightBabyEquipmentPanel{scene, "NightBabyEquipmentPanel"};
    SceneObject NightBabyEquipmentPanel_detail{scene, "NightBabyEquipmentPanel_detail"};

    /// The night costumes on the baby. Their rail holds them on the adult.
    std::vector<Parameter> NightBabyEquipmentParamList;
    const Overlays overlays{MorQiModel, BabyMorQiModel};
    /// Drawn once for each scene. The lowest numbers put an insect in August's net.
    int rdm_index = -1;
    int boundMonth = 0; ///< whose piece stands behind the month piece's number
};

} // namespace morqi
