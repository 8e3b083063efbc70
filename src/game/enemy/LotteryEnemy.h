#pragma once
// The predators: when one comes, whether something turns it away, and how the player's taps repel it.
//
// An enemy's kind is 0 to 3. While one attacks, the saved isEnemy holds its kind + 1.

#include "game/core/GameComponent.h"

namespace morqi {

class AquariumController;
class AudioManager;
class AutomaticSubdue;
class Disease;
class EbiManager;
class Equipment;
class GameManager;
class Growth;
class LocalNotificationManager;
class Mornaquid;
class PanelButton;
class TabController;
class ToyController;
class eventScript;
class hunger;

class LotteryEnemy : public GameComponent {
public:
    using GameComponent::GameComponent;

    // The minute tick.
    void StartMethod_LotteryEnemy();
    /// Brings the enemy that is due, or puts it off while the creature sleeps or a shrimp guards it.
    void AdvanceOneMinute();

    // An enemy of that kind comes. It attacks, unless a costume or the jingle turns it away.
    Routine AppearanceEnemyCoroutine(int _enemyID);
    void Void_AppearanceEnemyCoroutine(int _enemyID);
    void Void_RandomAppearanceEnemy();

    // Repelling.
    /// One tap on the attacker.
    void stopEnemy();
    /// Here `_enemyID` is the kind + 1.
    Routine stopEnemyCoroutine(int _enemyID);
    /// Puts the creature's stage back after an enemy.
    void checkGrowth();

    // The adult's size, 1 to 15, which its sparkle, its spines and its place in a battle follow.
    void ChangeMorQiSize(float _size);
    void ChangeMorQiSize_onSlider(const Slider& _togeSlider);

    int tapCount = 0;
    bool isEnemyMove = false;       ///< a repel is running
    bool EnemyCoroutineFlg = false; ///< a minute has passed; the main loop lowers it
    bool isWaitingFood = false;     ///< the attack broke into a meal

    std::vector<SceneObject> EnemyObjList;       ///< the bodies by kind, filled by Growth
    SceneObject togeObject{scene, "togeObject"}; ///< the flying spine
    SceneObject togePosition_before{scene, "togePosition_before"};

private:
    /// One of the automatic encounters.
    using Defence = void (AutomaticSubdue::*)(int);

    Routine CountCoroutine();
    Defence findDefence() const;
    void turnAway(int kind, Defence defence);
    Routine attack(int kind);
    void clearTheScene();
    void drawNextEnemy();
    bool isSunburnt() const;
    void finishRepel(int kind);
    void catchIllnessFrom(int kind);

    Text togeSizeText{scene, "togeSizeText"};

    Peer<GameManager> _GameManager{scene};
    Peer<TabController> _tabController{scene};
    Peer<Growth> _Growth{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<EbiManager> _EbiManager{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<Disease> _disease{scene};
    Peer<hunger> _hunger{scene};
    Peer<AutomaticSubdue> _automaticSubdue{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<ToyController> _ToyController{scene};
    Peer<AudioManager> _audioManager{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<AquariumController> _AquariumController{scene};
};

} // namespace morqi
