/*
 * Turns the local date into decorations, costume offers and small shows. The daily check notes the
 * date in the Datetime fields, and the steps of the rebuild then read the year and month from
 * there, so the noting comes first. The hourly rebuild reuses that noted date but takes night and
 * day from the clock. The yes-or-no questions read the clock too, and so can answer for a new day
 * before the next daily check.
 */
#include "game/event/eventScript.h"

#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/event/ArtworkController.h"
#include "game/event/Moon.h"
#include "game/tank/AquariumController.h"

namespace morqi {
namespace {

using namespace std::chrono;

// A month and day without a year, so it matches every year; the noodle day below carries its year.
constexpr auto kDollsFestival = March / 3;
constexpr auto kNoodleDay = year(eventScript::kEventYear) / July / 7;
constexpr int kRoseRequest = 29;

// What the tiles of the wardrobe show when their costume is on offer, and when it is not.
constexpr auto kOnOffer = "costume";
constexpr auto defaultMounthlyImg = "calendar";

constexpr std::array moon_nomal_spriteList{"tank/moon"};
constexpr std::array moon_face_spriteList{"tank/moon-face"};

/// The April Fool captions, as keys of texts.
constexpr std::array commentUsoList{"enemy.fib0", "enemy.fib1", "enemy.fib2", "enemy.fib3", "enemy.fib4"};

// Keeps the order of the food list, so a food's place there is also its place here. A food named
// "x" with the form "-carrot#lying" gives "food/x-carrot#lying".
SpriteList festiveMeals(const foodData& foods, const std::string& form) {
    SpriteList sprites;
    for (const food& each : foods.nekoList)
        sprites.push_back("food/" + each.name + form);
    return sprites;
}

void offer(const Button& button, const Image& picture, bool isOnOffer) {
    picture.setSprite(isOnOffer ? kOnOffer : defaultMounthlyImg);
    button.setEnabled(isOnOffer);
}

} // namespace

eventScript::eventScript(Scene& scene, const Services& services)
    : GameComponent(scene, services), omochiRiceImage1List(festiveMeals(tables.foods, "-ricecake#falling")),
      omochiRiceImage2List(festiveMeals(tables.foods, "-ricecake#lying")),
      ninjinRiceImage1List(festiveMeals(tables.foods, "-carrot#falling")),
      ninjinRiceImage2List(festiveMeals(tables.foods, "-carrot#lying")) {}

void eventScript::StartMethod_eventScript() {
    MounthlyCheck();
    // The parameter stays unbound when the model lacks it, and the noodle show then does nothing.
    if (NagashiSoumen.hasParameter("soumen_on"))
        soumenParam = NagashiSoumen.parameter("soumen_on");
    else
        console::info("パラメーター見つかりません");
}

// The turns of the calendar

void eventScript::MounthlyCheck() {
    // A single reading of the clock, so that the fields agree even when midnight passes during the
    // check.
    const LocalTime today = now();
    Datetime_year = today.year();
    Datetime_mounth = today.month();
    Datetime_day = today.day();
    Datetime_Hour = today.hour();
    refreshRose();
    editEquipmentParameter();
    EditBackgroundImage();
    editEquipmentIcon_Detail();
}

void eventScript::ChangeMounth() {
    _Equipment->takeOffLastMonthsCostume();
}

void eventScript::refreshRose() {
    RoseObj.setShown(store.get(key::isRose) == 1);
}

void eventScript::editEquipmentParameter() {
    _Equipment->bindMonthPiece(Datetime_mounth);
}

void eventScript::EditBackgroundImage() {
    // All are cleared first, because a rebuild may follow a change of month or year. Outside the
    // event year none of them comes back here.
    for (const SceneObject& decoration : {momoObj, EasterObj, montylyObj, evenMonthObj, oddMonthObj, easel})
        decoration.hide();
    usualBackgroundImage();
    if (Datetime_year == kEventYear) {
        _ArtworkController->StartMethod_ArtworkController();
        easel.show();
        (Datetime_mounth % 2 == 1 ? oddMonthObj : evenMonthObj).show();
    }
    editMoonSprite(0);
}

void eventScript::usualBackgroundImage() {
    CheckEventBackground();
    _AquariumController->ReloadTheme();
    _Moon->moonAllObj.setShown(AquariumController::isNight(now().hour()));
}

void eventScript::CheckEventBackground() {
    const year_month_day today = now().date();
    offer(DollsFestivalBtn, DollsFestivalImg, today.month() / today.day() == kDollsFestival);
}

void eventScript::editMoonSprite(int _int) {
    // Each list has one entry, so 0 is the only index that does not throw.
    _Moon->unmask_moonObj.setSprite(moon_nomal_spriteList.at(_int));
    _Moon->fullMoonObj.setSprite(moon_face_spriteList.at(_int));
}

void eventScript::editEquipmentIcon_Detail() {
    const bool isEventYear = Datetime_year == kEventYear;
    offer(mounthlyBtn, mounthlyImg, isEventYear);
    offer(mounthlyBtn_baby, mounthlyImg_baby, isEventYear);
    // In the event year the button shows in even months and hides in odd ones. In other years its
    // state is left alone.
    if (isEventYear)
        GenteiSoubiMenuBtn.setShown(Datetime_mounth % 2 == 0);
}

// Questions

bool eventScript::CheckMarch() const {
    return now().date().month() == March;
}

bool eventScript::CheckApril() const {
    return now().date().month() == April;
}

bool eventScript::CheckMarchEquipment_Adult() const {
    return CheckMarch() && _Equipment->wears(Family::March, costume::kPeachGardener);
}

bool eventScript::CheckMarchEquipment_DollsFestival() const {
    return CheckMarch() && _Equipment->wears(Family::March, costume::kFestivalDoll);
}

bool eventScript::CheckAprilEquipment_Adult() const {
    // The month's piece is a costume of the Normal family, unlike the March costumes, which have a
    // family of their own.
    return CheckApril() && _Equipment->wears(Family::Normal, costume::kMonthPiece);
}

bool eventScript::checkRequestEquipment_29() const {
    return RequestNum == kRoseRequest && _Equipment->wears(Family::Normal, costume::kRequest);
}

bool eventScript::isNoodleDay() const {
    return now().date() == kNoodleDay;
}

// Shows

void eventScript::StartSoumenAnimation() {
    if (!soumenParam)
        return;
    // An earlier run would go on writing the same parameter, so it ends before the new one starts.
    _soumenCoroutine.stop();
    _soumenCoroutine = start(AnimateSoumenOn(0, Parameter::kShown, 4s));
}

Routine eventScript::AnimateSoumenOn(float from, float to, Seconds duration) {
    // The value follows elapsed time, not a count of frames: 1 second into 4 it has covered a
    // quarter of the way.
    for (Seconds elapsed{}; elapsed < duration; elapsed += deltaTime()) {
        soumenParam.set(from + static_cast<float>(elapsed / duration) * (to - from));
        co_await nextFrame();
    }
    // The loop ends before the full value is written, so the end is set exactly.
    soumenParam.set(to);
}

void eventScript::EnemyCommentRoulette_AprilFool() {
    // Drawn once, before the loop, so that every panel shows the same caption.
    const int drawn = secureRandom.GetSecureRandomNumber(0, static_cast<int>(commentUsoList.size()));
    for (const Image& caption : _Growth->enemyPanelImage_List)
        caption.setSprite(commentUsoList.at(drawn));
}

} // namespace morqi
