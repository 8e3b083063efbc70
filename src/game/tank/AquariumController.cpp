/*
 * Applies a theme to the tank and saves it. `ChangeTheme` settles which number is meant, keeps it
 * in `ThemeID`, and then passes it to the steps that set the pictures and colours. `ReloadTheme`
 * takes the same path from the saved number, so a change of light, sleep or hour shows once it is
 * called.
 */
#include "game/tank/AquariumController.h"

#include "game/costume/CheckOverlap.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"

namespace morqi {
namespace {

// The hours at which the water changes its colour.
constexpr int kMorning = 6;
constexpr int kEvening = 16;
constexpr int kNightfall = 19;

} // namespace

bool AquariumController::isNight(int hour) {
    return hour < kMorning || hour >= kNightfall;
}

const std::string& AquariumController::waterColour(const Aquarium& theme, int hour) {
    // Night has to be tested first, because 20 is also past the start of evening; 17 gives the
    // evening colour and 10 the daytime one.
    return isNight(hour)      ? theme.WaterColor_Night
           : hour >= kEvening ? theme.WaterColor_Evening
                              : theme.WaterColor_DayTime;
}

int AquariumController::knownTheme(const Tables& tables, int number) {
    return number >= 0 && number < std::ssize(tables.backGround.AquariumList) ? number : 0;
}

void AquariumController::ReloadTheme() {
    ChangeTheme(store.get(key::ThemeID));
}

void AquariumController::ChangeTheme(int _num) {
    _num = knownTheme(tables, _num);
    // Either number of the deep leads here, so a saved one can turn from lit to dark and back.
    // During sleep the deep is dark even if a light is worn.
    if (_num == kDarkDeep || _num == kLitDeep)
        _num = store.get(key::isSleep) != 1 && CheckLight() ? kLitDeep : kDarkDeep;
    ThemeID = _num;
    store.save(key::ThemeID, _num);

    ChangeBackgroundImage(_num);
    ChangeSandImage(_num);
    ChangeWaterImage(_num);
    ChangeMoonImage(_num);
    for (int choice = 0; choice < std::ssize(themeChosen); ++choice)
        themeChosen[choice].setShown(choice == (isLit() ? kDarkDeep : _num));
}

bool AquariumController::CheckLight() const {
    return _Equipment->wears(Family::Normal, costume::kLantern) ||
           (_Equipment->wears(Family::Combined) &&
            CheckOverlap::isMadeWith(_Equipment->numberOf(Family::Combined), costume::kLantern)) ||
           (_Growth->GrowthPoint < stage::kAdultMinute &&
            _Equipment->wears(Family::Baby, costume::kJellyLamp));
}

void AquariumController::ChangeBackgroundImage(int _num) {
    BackgroundImage.setSprite(theme(_num).BackGroundSprite);
    store.save(key::BackgroundTheme, _num);
}

void AquariumController::ChangeSandImage(int _num) {
    SandImage.setSprite(theme(_num).SandSprite);
    FooderSpace.setColor(theme(_num).SandColor);
    store.save(key::SandTheme, _num);
}

void AquariumController::ChangeWaterImage(int _num) {
    const std::string& colour = waterColour(theme(_num), now().hour());
    HeaderSpace.setColor(colour);
    WaterColorImage.setColor(colour);
}

void AquariumController::ChangeMoonImage(int _num) {
    for (const Image& cover : moonCovers)
        cover.setColor(theme(_num).WaterColor_Night);
}

const Aquarium& AquariumController::theme(int number) const {
    return tables.backGround.AquariumList.at(number);
}

} // namespace morqi
