#pragma once
// The babysitter: a hermit crab who keeps the baby in her shell for some hours. Now and then she is a thief
// ("yadokatsu"), who makes off with it while the player is away and leaves a letter ("yokokujyo").
//
// The stay's minutes are kept and counted down by hunger.

#include "game/core/GameComponent.h"

namespace morqi {

class AudioManager;
class GameManager;
class Growth;
class LocalNotificationManager;
class Mornaquid;
class PanelButton;
class TabController;
class hunger;

/// One of `count` numbers other than `last`; 0 when there is no other.
int drawAnother(SecureRandom dice, int count, int last);

class Yadokashi : public GameComponent {
public:
    /// The values are those of the saved ChangeItem.
    enum class Outfit { Plain = 0, Pants = 1, Thief = 2 };

    using GameComponent::GameComponent;

    void onStart() override;
    void update() override;
    void lateUpdate() override;

    // Calling her. She comes only to a living baby, and only if she is not there already.
    void comeBabySitter();
    /// Always brings the thief.
    void comeBabySitterYado();

    // The end of a stay.
    void releaseBabySitter();
    /// She lets the creature out and walks off.
    Routine releaseBabySitterCoroutine();
    /// The creature comes back from the thief by itself.
    void EndYadikatsu();

    // The thief.
    /// If she is the thief, she has gone.
    void CheckYadokatsu();
    /// Leaves the letter in her place.
    void HideYadikashiObj();
    // Raise and lower the letter's saved flag, and nothing else.
    void test1() { store.save(key::isYokokujyo, 1); }
    void test2() { store.save(key::isYokokujyo, 0); }

    // Her look.
    void ShowYadokashi();
    /// Takes the letter and the lullaby with her.
    void HideYadokashi();
    void ChangeItem(Outfit num);
    /// Chooses what the baby is doing in the shell.
    void ChangeMorQi(int num);
    void ChangeMorQi_random();
    void HideMorQi();
    /// Lets the creature out: its rig and the stage's body are seen again, and the shell is empty.
    void showCreature();

    Model YadikashiObj{scene, "YadikashiObj"};
    SceneObject Yokokujyo{scene, "Yokokujyo"};

private:
    struct Stay {
        int minutes;
        Outfit outfit;
    };

    Routine StartMethod();
    bool takeTheCall();
    Stay drawStay() const;
    Routine comeBabySitterCoroutine(Stay stay);
    Routine ReleaseYadoKatsuCoroutine();
    void beginWalk();
    void endStay();
    void clearHerPlace();
    std::vector<Parameter> parameters(std::initializer_list<const char*> ids) const;

    std::vector<Parameter> MorQiParamList =
        parameters({"baby1", "baby2", "baby3", "baby4"});                           ///< scenes in the shell
    std::vector<Parameter> ItemParamList = parameters({"item0", "item1", "item2"}); ///< by outfit
    Parameter Yadokatsu_on_offParam = YadikashiObj.parameter("yadokatsu");
    Parameter pantsParam = YadikashiObj.parameter("panntsu1");
    Parameter KarakusaParam = YadikashiObj.parameter("panntsu_karakusa"); ///< the thief's patterned cloth
    Parameter kabuseruParam = YadikashiObj.parameter("kabuseru");         ///< the shell is over the baby
    Parameter albinoParam = YadikashiObj.parameter("albino");
    Parameter melaninParam = YadikashiObj.parameter("melanin");
    Parameter eyeParam = YadikashiObj.parameter("eye");

    Outfit outfit = Outfit::Plain;
    std::optional<int> sceneInShell; ///< none while the shell is empty
    bool kitaku = false;             ///< she is on her way home
    RoutineHandle arrival;

    Peer<Mornaquid> _Mornaquid{scene};
    Peer<Growth> _Growth{scene};
    Peer<hunger> _hunger{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<AudioManager> _AudioManager{scene};
    Peer<TabController> _TabController{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
};

} // namespace morqi
