/*
 * Runs the stay of a sitter who carries the baby in her shell. takeTheCall() sets the flags of the
 * stay, the arrival coroutine walks her in and swaps the creature for a picture in the shell, and
 * the release coroutine waits for that to end before it does the reverse. The flags and minutes
 * live in hunger, with saved copies that other classes read. Her look is kept only as outfit and
 * sceneInShell, which lateUpdate() turns into the model's parameters.
 */
#include "game/visitor/Yadokashi.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TabController.h"

namespace morqi {
namespace {

constexpr int kShortStay = 180;
constexpr int kLongStay = 360;

/// In the world, at the tank's left edge.
constexpr Vec2 kEntrance{-3, -2.4f};
/// In local pixels, beyond the right edge.
constexpr float kExitX = 1200;

/// The baby lies in the cradle as it goes in and as it comes out.
constexpr int kCradle = 0;

} // namespace

// Draws from one number fewer and steps over the last one, so a single draw is enough and the
// others stay equally likely. With count 5 and last 2, the draws 0, 1, 2, 3 become 0, 1, 3, 4. A
// last outside the range excludes nothing, and with fewer than two to choose from the answer is 0,
// even if that repeats.
int drawAnother(SecureRandom dice, int count, int last) {
    if (count < 2)
        return 0;
    if (last < 0 || last >= count)
        return dice.GetSecureRandomNumber(0, count);
    const int drawn = dice.GetSecureRandomNumber(0, count - 1);
    return drawn < last ? drawn : drawn + 1;
}

void Yadokashi::onStart() {
    start(StartMethod());
}

Routine Yadokashi::StartMethod() {
    co_await nextFrame();
    ChangeItem(Outfit{store.get(key::ChangeItem)});
    ChangeMorQi_random();
}

// Arriving

void Yadokashi::comeBabySitter() {
    if (takeTheCall())
        arrival = start(comeBabySitterCoroutine(drawStay()));
}

void Yadokashi::comeBabySitterYado() {
    if (takeTheCall())
        arrival = start(comeBabySitterCoroutine({kLongStay, Outfit::Thief}));
}

// Both flags are tested, because isBabySitterMove is still set while she walks home, when
// endStay() has already cleared isBabySitter.
bool Yadokashi::takeTheCall() {
    // The baby may have grown up or died while the film was playing.
    if (_Growth->GrowthRank != stage::kBaby || store.get(key::isDead) != 0 || _hunger->isBabySitter ||
        _hunger->isBabySitterMove)
        return false;

    // Set before adjustmentTab() below, which reads it to close the food tab.
    _hunger->isBabySitter = true;
    _hunger->hungerPoint = 0;
    _hunger->setHungerPoint(_Growth->GrowthRank, 0);
    store.save(key::isBabySitter, 1);
    _TabController->adjustmentTab();
    _PanelButton->CloseCurrentPanel();
    _LocalNotificationManager->redrawEnemyAndReplan();
    return true;
}

// Rolls 0 to 9 bring the thief, 10 to 29 the pants and 30 to 99 the plain outfit: 10, 20 and 70 in
// a hundred. Only the plain one makes the short stay.
Yadokashi::Stay Yadokashi::drawStay() const {
    const int roll = secureRandom.GetSecureRandomNumber(0, 100);
    if (roll < 10)
        return {kLongStay, Outfit::Thief};
    return roll < 30 ? Stay{kLongStay, Outfit::Pants} : Stay{kShortStay, Outfit::Plain};
}

Routine Yadokashi::comeBabySitterCoroutine(Stay stay) {
    beginWalk();
    _hunger->BabySitterTime = stay.minutes;
    store.save(key::BabySitterTime, stay.minutes);
    _GameManager->showBabySitterTime();
    // The alerts were planned at the call, before anyone knew for how long she would feed the baby.
    _LocalNotificationManager->replanNotices();

    kabuseruParam.setShown(false);
    ShowYadokashi();
    _AudioManager->SetSEAudioObj(SoundLoop::Footsteps, true);
    YadikashiObj.setBool("entry", true);
    // Empties the shell of the picture that StartMethod() drew; otherwise she would walk in
    // carrying a baby that is still outside.
    HideMorQi();
    ChangeItem(stay.outfit);
    YadikashiObj.setPosition(kEntrance);
    co_await nextFrame();

    _Mornaquid->stopMove(true);
    YadikashiObj.localMoveXTo(_hunger->BabySitterPosition_after.position().x, 3.4s).ease(Ease::Linear);
    _Mornaquid->goBabySitter();
    // This wait and the next add up to the 3.4 s of her walk, so the cradle fills and the
    // footsteps stop just as she arrives.
    co_await scaledTime(3.2s);
    _hunger->player.setScaleX(1);
    co_await scaledTime(0.2s);
    ChangeMorQi(kCradle);
    _AudioManager->SetSEAudioObj(SoundLoop::Footsteps, false);
    co_await scaledTime(0.2s);

    // A death, or a long time away, may have dismissed her on her way in.
    if (YadikashiObj.isShown()) {
        // From here the baby is seen only as a picture in her shell, until showCreature() brings
        // it back.
        _Mornaquid->player.hide();
        _Growth->CurrentGrowth.hide();
    }
    co_await scaledTime(2.2s);
    // Cleared even if she was dismissed on the way, or takeTheCall() would go on refusing calls.
    _hunger->isBabySitterMove = false;
    if (YadikashiObj.isShown()) {
        _GameManager->BabySitterButtonObj_ON.hide();
        _GameManager->BabySitterButtonObj_OFF.show();
        _AudioManager->SetSEAudioObj(SoundLoop::Lullaby, true);
    }
}

void Yadokashi::beginWalk() {
    _hunger->isBabySitterMove = true;
    _GameManager->BabySitterButtonObj_ON.hide();
    _GameManager->BabySitterButtonObj_OFF.hide();
}

// Leaving

void Yadokashi::update() {
    // Growth ends the stay of a creature that grows up while the player watches, but not of one that grew
    // up while the player was away.
    if (_hunger->isBabySitter && stage::isAdult(_Growth->GrowthRank) && YadikashiObj.isShown())
        releaseBabySitter();
}

// The stay ends at once although the way home takes about nine seconds: if isBabySitter stayed
// set, update() would release her again in the next frame.
void Yadokashi::releaseBabySitter() {
    _GameManager->BabySitterText.setText("");
    _GameManager->BabySitterTextCover.setText("");
    start(releaseBabySitterCoroutine());
    endStay();
}

Routine Yadokashi::releaseBabySitterCoroutine() {
    // She takes the baby in before she lets it out, or the arrival would hide it for good.
    while (arrival.running())
        co_await nextFrame();

    // Not before the wait, since the arrival clears isBabySitterMove as it ends.
    beginWalk();
    _AudioManager->SetSEAudioObj(SoundLoop::Lullaby, false);
    // This has to come before kitaku is set, after which ChangeMorQi() does nothing.
    ChangeMorQi(kCradle);
    YadikashiObj.setBool("returning", true);
    co_await scaledTime(2.5s);

    _Mornaquid->stopMove(true);
    _Mornaquid->player.setScaleX(1);
    // The creature is moved to her place while still hidden, so that it appears to come out of the
    // shell.
    _Mornaquid->player.setPosition(_hunger->BabySitterPosition_after.position());
    co_await scaledTime(0.5s);
    showCreature();
    // Keeps the shell empty while she leaves: ChangeMorQi() now ignores requests, and lateUpdate()
    // drops the baby's colour from her model.
    kitaku = true;
    co_await scaledTime(1.5s);
    _Mornaquid->player.moveTo(_Mornaquid->MovePosition_left0.position(), 5s);
    co_await scaledTime(0.5s);
    _AudioManager->SetSEAudioObj(SoundLoop::Footsteps, true);
    YadikashiObj.localMoveXTo(kExitX, 3s).ease(Ease::Linear);
    // Her walk takes 3 s, so she has reached the exit before she is hidden and put back in her
    // place.
    co_await scaledTime(4s);

    _Mornaquid->returnBabySitter();
    // The thief's outfit must not stay saved, since CheckYadokatsu() goes by it.
    ChangeItem(Outfit::Plain);
    clearHerPlace();
    _TabController->adjustmentTab();
    // Set by hand, because isBabySitterMove is still true and so adjustmentTab() offers a baby no
    // sitter yet.
    _GameManager->BabySitterButtonObj_ON.setShown(_Growth->GrowthRank == stage::kBaby);
    _GameManager->BabySitterButtonObj_OFF.hide();
    _hunger->isBabySitterMove = false;
    _AudioManager->SetSEAudioObj(SoundLoop::Footsteps, false);
    kitaku = false;
    co_await nextFrame();
}

// Clears the live values and their saved copies together, but leaves isBabySitterMove to the
// coroutine that walks her home.
void Yadokashi::endStay() {
    _hunger->isBabySitter = false;
    _hunger->BabySitterTime = 0;
    store.save(key::isBabySitter, 0);
    store.save(key::BabySitterTime, 0);
}

// An unset CurrentGrowth is first looked up by rank, because it is shown right after. The shell is
// emptied along with this, so that the creature is not seen twice.
void Yadokashi::showCreature() {
    if (!_Growth->CurrentGrowth)
        _Growth->CurrentGrowth = _Growth->GrowthList.at(_Growth->GrowthRank);
    _Mornaquid->player.show();
    _Growth->CurrentGrowth.show();
    HideMorQi();
}

void Yadokashi::clearHerPlace() {
    HideYadokashi();
    YadikashiObj.setPosition(_hunger->BabySitterPosition_after.position());
    _AudioManager->BabySitterAudio.hide();
}

// The thief

void Yadokashi::CheckYadokatsu() {
    if (Outfit{store.get(key::ChangeItem)} == Outfit::Thief)
        HideYadikashiObj();
}

// Yokokujyo must be shown after clearHerPlace(), which hides it by way of HideYadokashi(). The
// saved flag makes TabController treat a baby as absent until ReleaseYadoKatsuCoroutine() clears
// it.
void Yadokashi::HideYadikashiObj() {
    clearHerPlace();
    Yokokujyo.show();
    store.save(key::isYokokujyo, 1);
}

void Yadokashi::EndYadikatsu() {
    start(ReleaseYadoKatsuCoroutine());
}

// Ends the stay without her walk home. The creature is placed at the right while hidden, shown,
// and set moving to the left half a second later.
Routine Yadokashi::ReleaseYadoKatsuCoroutine() {
    endStay();
    store.save(key::isYokokujyo, 0);
    clearHerPlace();
    _Mornaquid->player.setPosition(_Mornaquid->MovePosition_right3.position());
    showCreature();
    co_await scaledTime(0.5s);
    _Mornaquid->isLeft = true;
    _Mornaquid->stopMove(false);
}

// Her look

void Yadokashi::ShowYadokashi() {
    YadikashiObj.show();
}

void Yadokashi::HideYadokashi() {
    YadikashiObj.hide();
    Yokokujyo.hide();
    _AudioManager->SetSEAudioObj(SoundLoop::Lullaby, false);
}

// Any number other than Pants or Thief is saved as given but worn as Plain.
void Yadokashi::ChangeItem(Outfit num) {
    store.save(key::ChangeItem, static_cast<int>(num));
    outfit = num == Outfit::Pants || num == Outfit::Thief ? num : Outfit::Plain;
}

void Yadokashi::ChangeMorQi(int num) {
    if (kitaku)
        return;
    store.save(key::ChangeMorQi, num);
    sceneInShell = num;
}

// The number to avoid comes from the store, so a picture is not repeated across a restart either,
// as long as there are two to choose from.
void Yadokashi::ChangeMorQi_random() {
    if (!kitaku)
        ChangeMorQi(
            drawAnother(secureRandom, static_cast<int>(MorQiParamList.size()), store.get(key::ChangeMorQi)));
}

// The saved number is left alone, so the next random draw still avoids the picture that was just
// hidden.
void Yadokashi::HideMorQi() {
    sceneInShell.reset();
}

// Writes the whole look anew each frame while she is visible, so the other methods can change the
// state in any order without touching the model.
void Yadokashi::lateUpdate() {
    if (!YadikashiObj.isShown())
        return;

    // A variant's place in the list is its number. An empty sceneInShell equals none of them,
    // which turns them all off.
    for (int number = 0; const Parameter& variant : MorQiParamList)
        variant.setShown(sceneInShell == number++);
    const Colour colour = kitaku ? Colour::Normal : Colour{store.get(key::isAlbino)};
    albinoParam.setShown(colour == Colour::Albino);
    melaninParam.setShown(colour == Colour::Melanin);
    eyeParam.setShown(store.get(key::isSleep) == 1);

    for (int number = 0; const Parameter& item : ItemParamList)
        item.setShown(outfit == Outfit{number++});
    // The thief wears these too, so the test is for anything but Plain.
    pantsParam.setShown(outfit != Outfit::Plain);
    KarakusaParam.setShown(outfit == Outfit::Thief);
    Yadokatsu_on_offParam.setShown(outfit == Outfit::Thief);
}

std::vector<Parameter> Yadokashi::parameters(std::initializer_list<const char*> ids) const {
    std::vector<Parameter> found;
    for (const char* id : ids)
        found.push_back(YadikashiObj.parameter(id));
    return found;
}

} // namespace morqi
