#pragma once
// The creature in motion: its endless swim, the places where others park it, and the faces that it makes.

#include "game/core/GameComponent.h"
#include "game/creature/Stages.h"

namespace morqi {

class AutomaticSubdue;
class Equipment;
class GameManager;
class Growth;
class LotteryEnemy;
class TabController;
class ToyController;
class eventScript;
class hunger;
class morukisu;

class Mornaquid : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Starts the swim, or parks a creature that is not free.
    void StartMethod_Mornaquid();

    // Swimming.
    /// Whether the babysitter or an enemy has the creature, or it is dead.
    bool ckeckStopMoruQi() const;
    void stopMove(bool _isStop);
    void KillTweener();

    // Parking and placing.
    void SetEnemyPosition();
    void SetYadokashiPosition();
    void goBabySitter();
    void returnBabySitter();
    void goCenter();
    /// Swims back in from beyond the right edge, after an enemy.
    Routine fadeInMorQi();
    void Void_fadeInMorQi();

    // Faces after a meal.
    /// Flared nostrils for a liked food, wrinkled brows for a disliked one.
    Routine likeMove(bool _isLike);
    /// By chance, a crumb stays on the face.
    Routine leftoverFood();
    /// Medicine.
    Routine kusuriMove();
    /// Surprise.
    Routine bikkuriMove();
    /// The pause in which the eyes begin to glare.
    Routine giragiraMove();

    // Faces for the player.
    /// A tap: the creature looks round, and every third time it is fed up.
    void turnThisWay();
    /// Shakes its head.
    void NoNoMotion();

    SceneObject player{scene, "player"};                 ///< what all movement acts on
    SceneObject adult_player{scene, "AdultObj"};         ///< the adult body inside it
    SceneObject playerPosition{scene, "playerPosition"}; ///< the centre, where an egg floats
    SceneObject battlePlayerPosition{scene, "battlePlayerPosition"};
    /// Where each kind of enemy stands.
    std::vector<SceneObject> enemyList = scene.list<SceneObject>("enemyList", stage::kEnemyKinds);
    SceneObject MovePosition_left0{scene, "MovePosition_left0"};   ///< the left end of the swim
    SceneObject MovePosition_right0{scene, "MovePosition_right0"}; ///< the right end
    SceneObject MovePosition_right3{scene, "MovePosition_right3"}; ///< the re-entry point, out of sight

    bool isCanMove = true;
    bool isMoving = false;       ///< a step of the swim is in progress
    bool isLeft = false;         ///< this leg heads for the left end
    bool isWaitingFood = false;  ///< it has reached the feeding spot
    bool isHeatSleeping = false; ///< it lies on the sand, asleep with a cold
    bool isSetKani = false;      ///< the toy crabs were sent to the food
    bool isHiyake2025 = false;   ///< sunburnt

private:
    /// One face parameter on both models.
    struct Face {
        Parameter adult;
        Parameter baby;

        void setShown(bool shown) const;
        void add(float step) const;
    };
    enum class Gait { Straight, MayHop };

    Routine Move();
    Routine swimStep();
    Routine bobAsEgg();
    Routine comeHome(Seconds legTime);
    Routine sleepOnSand(Seconds legTime);
    Routine swimLeg(Seconds legTime);
    Routine swimToFood(Seconds tripTime);
    Routine waitForFood();
    void sendCrabsToFood();
    Routine Moving(Vec2 _destination, Seconds _speed, Gait gait);
    void faceLeft(bool left) const;
    void park(const SceneObject& spot);

    void bindFaces();
    bool usesAdultModel() const;
    Parameter onShownModel(const Face& face) const;
    void setDisgusted(bool disgusted);
    Routine turnThisWayCoroutine();
    Routine turnHead(float stepPerFrame);
    Routine NoNoMotionCoroutine();

    bool isComingHomePosition = false; ///< the next leg is the return from the re-entry point
    bool isAfterEat = false;           ///< the next leg is the first after a meal
    int sleepDepth = 0;                ///< how many steps a sleeper has sunk
    Tween tweener;                     ///< the leg
    Tween tweener2;                    ///< the hops

    bool isTurnThisWay = false; ///< a turn or a head shake is playing
    int TurnThisWayCount = 0;
    Face turnThisWayParameter, noseParameter, eyebrowsParameter, iyaParameter, bikkuriParameter;

    Peer<AutomaticSubdue> _automaticSubdue{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<LotteryEnemy> _lotteryEnemy{scene};
    Peer<TabController> _tabController{scene};
    Peer<ToyController> _ToyController{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<hunger> _hunger{scene};
    Peer<morukisu> _morukisu{scene};
};

} // namespace morqi
