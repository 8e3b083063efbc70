#pragma once
// The calendar: today's date, and what it brings to the tank and the wardrobe. "Mounth" is month.

#include "game/core/GameComponent.h"

namespace morqi {

class AquariumController;
class ArtworkController;
class Equipment;
class Growth;
class Moon;

class eventScript : public GameComponent {
public:
    eventScript(Scene& scene, const Services& services);

    /// The only year in which the monthly events run.
    static constexpr int kEventYear = 2025;

    void StartMethod_eventScript();

    // The turns of the calendar.
    /// A new day: notes the date and rebuilds everything.
    void MounthlyCheck();
    /// A new hour: rebuilds the tank's decorations.
    void EditBackgroundImage();
    /// A new month: last month's costumes come off.
    void ChangeMounth();

    // Questions. They read the clock, not the noted date.
    bool CheckMarch() const;
    bool CheckApril() const;
    /// The peach gardener, in March.
    bool CheckMarchEquipment_Adult() const;
    /// The festival doll, in March.
    bool CheckMarchEquipment_DollsFestival() const;
    /// The month's piece, in April.
    bool CheckAprilEquipment_Adult() const;
    /// The rose is worn.
    bool checkRequestEquipment_29() const;
    /// 7 July 2025, when meals come down a bamboo slide.
    bool isNoodleDay() const;
    // These two events are not held.
    bool CheckAprilFool() const { return false; }
    bool CheckWhiteDay() const { return false; }

    // Shows.
    /// Sends the noodles down the slide, from the top.
    void StartSoumenAnimation();
    /// Gives every enemy the same April Fool caption, drawn at random.
    void EnemyCommentRoulette_AprilFool();
    /// The rose stands in the tank for as long as its key says so.
    void refreshRose();

    // The local date and hour at the last `MounthlyCheck`.
    int Datetime_year = 0;
    int Datetime_mounth = 1;
    int Datetime_day = 1;
    int Datetime_Hour = 0;

    const int RequestNum = tables.equipment.RequestNum;
    // The month piece's price and protection, by month 1 to 12.
    const std::vector<int>& MounthlyPriceList = tables.equipment.MounthlyPriceList;
    const std::vector<int>& MounthlyDefenseList = tables.equipment.MounthlyDefenseList;

    // Festive meals by food id, falling (1) and lying (2): March's rice cake and April's carrot.
    const SpriteList omochiRiceImage1List, omochiRiceImage2List;
    const SpriteList ninjinRiceImage1List, ninjinRiceImage2List;

    SceneObject RoseObj{scene, "RoseObj"};
    SceneObject WhiteDayObj{scene, "WhiteDayObj"};
    Image WhiteDayImg{scene, "WhiteDayImg"};
    const SpriteList WhiteDaySpriteList_After{"tank/white-day0", "tank/white-day1"};

private:
    // The steps of a rebuild.
    void editEquipmentParameter();
    void usualBackgroundImage();
    /// The Dolls' Festival button is open on 3 March alone, in any year.
    void CheckEventBackground();
    void editMoonSprite(int _int);
    void editEquipmentIcon_Detail();

    Routine AnimateSoumenOn(float from, float to, Seconds duration);

    Peer<AquariumController> _AquariumController{scene};
    Peer<ArtworkController> _ArtworkController{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<Growth> _Growth{scene};
    Peer<Moon> _Moon{scene};

    Button mounthlyBtn{scene, "mounthlyBtn"};
    Button mounthlyBtn_baby{scene, "mounthlyBtn_baby"};
    Image mounthlyImg{scene, "mounthlyImg"};
    Image mounthlyImg_baby{scene, "mounthlyImg_baby"};
    SceneObject GenteiSoubiMenuBtn{scene, "GenteiSoubiMenuBtn"}; ///< opens the limited costumes
    Button DollsFestivalBtn{scene, "DollsFestivalBtn"};
    Image DollsFestivalImg{scene, "DollsFestivalImg"};

    SceneObject momoObj{scene, "momoObj"};
    SceneObject EasterObj{scene, "EasterObj"};
    SceneObject montylyObj{scene, "montylyObj"};
    SceneObject evenMonthObj{scene, "evenMonthObj"};
    SceneObject oddMonthObj{scene, "oddMonthObj"};
    SceneObject easel{scene, "easel"}; ///< holds the picture game

    Model NagashiSoumen{scene, "NagashiSoumen"}; ///< the noodle slide
    Parameter soumenParam;
    RoutineHandle _soumenCoroutine;
};

} // namespace morqi
