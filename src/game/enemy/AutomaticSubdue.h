#pragma once
// The short scenes in which a costume or the jingle turns an enemy away with no help from the player, and
// the enemies' faces and exits.

#include "game/core/GameComponent.h"

#include <optional>

namespace morqi {

class AudioManager;
class LotteryEnemy;
class Mornaquid;
class TabController;

/// How the enemies' models are set up. Breaking, blustering and rapping look alike.
enum class EnemyPose { Attacking, Breaking, Avoiding, Blustering, Rapping, Jingling };

/// The face that an enemy leaves with. A startled one freezes for a moment, and then weeps.
enum class EnemyFace { Tearful = 0, Happy = 1, Disgusted = 2, Startled = 3 };

/// What the creature throws ("toge" is a spine).
enum class Spine { Plain = 0, Rose = 1, Great = 4 };

class AutomaticSubdue : public GameComponent {
public:
    /// A step to the right that takes an enemy out of the tank.
    static constexpr Vec2 kOutOfSight{600, 0};

    using GameComponent::GameComponent;

    void StartMethod_automaticSubdue();

    // The encounters, each with the enemy's kind.
    void breakEnemy(int _enemyID);
    void breakEnemy_Rose(int _enemyID);
    void AvoidanceEnemy(int _enemyID);
    void AvoidanceEnemy_Jara(int _enemyID);
    void AvoidanceEnemy_Rap(int _enemyID);
    Routine AutomaticSubdue_TemplateCoroutine(int _enemyID, EnemyPose _initializeFacialID,
                                              std::optional<Spine> _isThrowing,
                                              std::optional<EnemyFace> _isChangeFacial);

    /// Poses every enemy, and gives the creature in its grip the right colour. An unknown pose sets only
    /// the colour.
    Routine FacialManagement(EnemyPose _FacialType);

    // A repelled enemy backs out of the tank.
    Routine withdrawalEnemyCoroutine(SceneObject _enemyObj);
    void withdrawalEnemy(const SceneObject& _enemyObj);

    bool IsMoving = false;          ///< an encounter is running
    bool isWithdrawalEnemy = false; ///< a withdrawal has ended; the creature's next leg clears it

    // Bound by Growth.
    Model togeModel;
    std::vector<Model> enemyModelList;

    /// The spines that stand on the creature before a throw.
    std::vector<SceneObject> togeImageObjList = scene.list<SceneObject>("togeImageObjList", 2);

private:
    /// The parameters of one enemy's model.
    struct EnemyParameters {
        Parameter Banban;              ///< it thrashes about
        Parameter Morqi;               ///< shown while the creature is out of its grip
        Parameter Pien, Happy, Iyasou; ///< tearful, happy and disgusted
        Parameter Jara;                ///< dazzled by the jingle
        Parameter Albino, Melanin;
    };

    void play(int kind, EnemyPose pose, std::optional<Spine> spine, EnemyFace face);

    // The steps of an encounter.
    Routine appearanceEnemy(int _enemyID, EnemyPose _initializeFacialID, std::optional<Spine> _isThrowing);
    Routine setTogeParameter(int _enemyID, Spine _togeID);
    Routine throwingToEnemy(Spine _togeID);
    Routine ChangeFacial(int _enemyID, EnemyFace _facialID, Seconds _waitTime);
    Routine retreatEnemyCoroutine(int _enemyID, std::optional<Spine> _isThrowing);
    Routine ResetFacialParameter();
    Routine endThrowing() { return ResetFacialParameter(); }

    const SceneObject& standing(Spine spine) const;
    void hideStandingSpines() const;

    std::vector<EnemyParameters> enemyParameters;
    std::vector<Parameter> togeParameterList_Enemy; ///< where the spine lands, by the enemy's kind
    std::vector<Parameter> togeParameterList_Event; ///< what it looks like
    Parameter togeParameter;                        ///< how deep it has gone in

    Peer<Mornaquid> _Mornaquid{scene};
    Peer<LotteryEnemy> _lotteryEnemy{scene};
    Peer<TabController> _tabController{scene};
    Peer<AudioManager> _audioManager{scene};
};

} // namespace morqi
