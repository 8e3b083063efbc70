/*
 * Carries out the player's deeds on the real scene, and sends each through act, which writes it
 * down, does it and then checks the game. Controls come from look, and a tap goes to the centre of
 * the area found there, so a control should be used before the screen changes. The taps that alter
 * the record book also correct the expected count, which act compares with the file after every
 * deed.
 */
#include "soak/Player.h"

#include "engine/view/Stage.h"
#include "game/core/GameManager.h"
#include "game/records/GenerationData.h"
#include "game/records/generationSave.h"

#include <QTest>

#include <set>

namespace morqi::soak {
namespace {

// A deed repeated in a row takes up one entry, however often it is done.
constexpr std::size_t kDiaryLines = 60;
constexpr Seconds kPageEntrance = 250ms;

// 119 s is written as 119000 ms, and 5 h as 300 min.
std::string inWords(Seconds span) {
    return span < 2min ? std::to_string(std::lround(span / 1ms)) + " ms"
                       : std::to_string(std::lround(span / 1min)) + " min";
}

} // namespace

void require(bool holds, const std::string& what) {
    if (!holds)
        throw std::runtime_error(what);
}

Player::Player(unsigned seed) {
    dice.seed(seed);
}

void Player::act(const std::string& deed, const std::function<void()>& carryOut) {
    ++deeds;
    // An entry starts with the time, so only its end is compared. A repeated deed keeps the time
    // of its first turn.
    if (!diary.empty() && diary.back().first.ends_with("  " + deed))
        ++diary.back().second;
    else
        diary.emplace_back(clock.now().text() + "  " + deed, 1);
    if (diary.size() > kDiaryLines)
        diary.pop_front();
    // The deed is in the diary by now, so one that throws still appears in the story.
    carryOut();

    for (const std::string& problem : takeProblems())
        throw std::runtime_error("swallowed: " + problem);
    // The points are held in the save and in the running game, and both must be in range.
    for (const int points : {saved(key::MorqiPoint), component<GameManager>().MorqiPoint})
        require(points >= 0 && points <= GameManager::kMostPoints, std::to_string(points) + " MP");
    const int records = countRecords();
    // Whatever changes the book must correct expectedRecords inside carryOut, or this throws.
    require(records == expectedRecords,
            std::to_string(records) + " records in place of " + std::to_string(expectedRecords));
}

// A missing file is read as empty text. As a repeated ID throws, the size of the set is the number
// of records.
int Player::countRecords() const {
    std::set<std::string> ids;
    for (const GenerationData& life : parseGenerations(files.read(generationSave::FileName).value_or("")))
        require(ids.insert(life.MorqiID).second, "the life " + life.MorqiID + " is in the book twice");
    return static_cast<int>(ids.size());
}

// Not a mere look: it handles waiting events and moves the animations on, so that an entering page
// has time to settle.
std::vector<Control> Player::look() {
    QCoreApplication::processEvents();
    stage().animate(kPageEntrance);
    return controlsInReach(scene().root());
}

std::optional<Control> Player::find(std::string_view name) {
    // The name must match in full and the kind must be a button, since a slider or field can bear
    // the same name.
    for (const Control& control : look())
        if (control.name == name && control.kind == Control::Kind::Button)
            return control;
    return std::nullopt;
}

void Player::press(const Control& control) {
    // Counted before the deed, so a tap that ends in an error is included.
    ++presses[control.name];
    act("tap " + control.name, [&] {
        QTest::mouseClick(&stage().window(), Qt::LeftButton, {}, control.area.center().toPoint());
        frames(1);
        if (control.name == "ReincarnationButton") {
            ++rebirths;
            ++expectedRecords;
        } else if (control.name == "generationReflectionButton") {
            // The locker's book takes the place of this one.
            expectedRecords = countRecords();
        }
    });
}

bool Player::press(std::string_view name) {
    const std::optional<Control> control = find(name);
    if (control)
        press(*control);
    return control.has_value();
}

void Player::swipe(const Control& control, QPointF from, QPointF to) {
    act("drag " + control.name, [&] {
        QWindow* window = &stage().window();
        QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
        // A drag from 100 to 200 passes through 130 and 160 before it ends at 200.
        for (const double share : {0.3, 0.6, 1.0})
            QTest::mouseMove(window, (from + (to - from) * share).toPoint());
        QTest::mouseRelease(window, Qt::LeftButton, {}, to.toPoint());
        frames(1);
    });
}

void Player::watch(Seconds span) {
    act("watch for " + inWords(span), [&] { wait(span); });
}

void Player::sitThroughTheFilm() {
    act("watch the film", [&] { watchFilm(); });
}

void Player::closeFor(Seconds absence) {
    act("kill the game for " + inWords(absence), [&] { leaveFor(absence); });
}

void Player::putAwayFor(Seconds absence) {
    act("minimise for " + inWords(absence), [&] { minimiseFor(absence); });
}

std::string Player::story() const {
    std::string story;
    for (const auto& [line, times] : diary)
        story += "    " + line + (times > 1 ? " (" + std::to_string(times) + " times)\n" : "\n");
    story += "   ";
    for (const IntKey fact : {key::GrowthPoint, key::GrowthRank, key::hungerPoint, key::dirtPoint,
                              key::isDead, key::isSleep, key::isEnemy, key::isHeat, key::AutoCleanTime,
                              key::BabySitterTime, key::isYokokujyo, key::isReincarnation})
        story += ' ' + std::string(fact.name) + '=' + std::to_string(saved(fact));
    return story + '\n';
}

} // namespace morqi::soak
