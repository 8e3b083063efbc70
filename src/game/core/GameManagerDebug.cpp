// The debug panel's text, and the states that it can change by hand.

#include "game/core/GameManager.h"

#include "game/core/DebugScript.h"
#include "game/core/Wording.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/tank/WaterQuality.h"
#include "platform/Device.h"

#include <sstream>

namespace morqi {
namespace {

// Builds one long text that sets live counters beside their saved copies, so that a difference
// between the two can be seen. debugText hands a single Report from section to section, and the
// order of those calls is the order on the panel. SetDebug puts the result into debagText, and
// CopyDebugLog takes it from there, so a copy is as fresh as the last SetDebug with the switch on.
// The remaining methods change the saved state or the scene directly.
constexpr int kPassesCounted = 60;
constexpr std::size_t kEnemiesListed = 3;
constexpr std::size_t kFoodsListed = 6;

/// Writes lines of labels and values. A key stands for its saved value.
class Report {
public:
    // Keeps a reference, so the store has to outlive the report. The heading is written without a
    // line break because line() puts one in front of each line.
    explicit Report(const Store& store) : store(store) { text << "[DebagText]"; }

    // Takes any mix of labels, values and keys and writes them from left to right. The overload of
    // write() that fits each part decides how it looks.
    template <class... Parts>
    void line(const Parts&... parts) {
        text << '\n';
        (write(parts), ...);
    }
    void rule() { line("-----------------------------"); }
    void flag(std::string_view label, IntKey key) { line(label, isSet(key)); }
    // Only 1 counts as set. A key that can hold other numbers, such as isEnemy, is therefore
    // compared or printed by hand instead of going through flag().
    bool isSet(IntKey key) const { return store.get(key) == 1; }
    std::string str() const { return text.str(); }

private:
    template <class T>
    void write(const T& value) {
        text << value;
    }
    // More specialised than the template above, so a key is chosen here and prints what is saved
    // under it, not itself.
    template <class T>
    void write(Key<T> key) {
        text << store.get(key);
    }
    // Being no template, it wins for a bool, which would otherwise print as 0 or 1.
    void write(bool value) { text << flagText(value); }
    void write(const char* label) { text << label; }

    const Store& store;
    std::ostringstream text;
};

/// Whoever has the locker key has the locker, and the text gets copied into bug reports.
std::string masked(const std::string& lockerKey) {
    constexpr std::size_t kShown = 4;
    // Nothing stays nothing, so the report still shows whether there is a key at all.
    if (lockerKey.empty())
        return {};
    // The last four characters appear only if more than eight exist: ABCDEFGHIJ becomes ****GHIJ,
    // while ABCDEFGH becomes just ****. At least five characters thus stay hidden.
    return "****" + (lockerKey.size() > 2 * kShown ? lockerKey.substr(lockerKey.size() - kShown) : "");
}

void reportEnemies(Report& report, const Store& store, const std::vector<SceneObject>& places,
                   const std::vector<SceneObject>& bodies) {
    report.flag("チンアナゴ状態:", key::IsChinnanago);
    report.line("敵の出現状態:", store.get(key::isEnemy) > 0);
    report.line("敵の出現番号:", key::isEnemy);
    // Both lists need at least three entries, in the same order of kinds, because one index reads
    // both. A shorter list makes at() throw.
    for (std::size_t kind = 0; kind < kEnemiesListed; ++kind) {
        report.line("敵の出現[", kind, "] (オブジェクト)", places.at(kind).isShown(), " (モデル)",
                    bodies.at(kind).isShown());
        report.line("敵の出現[", kind, "] (固有数値)", bodies.at(kind).position().x);
    }
}

void reportLooks(Report& report) {
    report.flag("装備状態:", key::isEquipment);
    report.line("最終装備ID:", key::EquipmentID);
    report.flag("重ね着装備状態:", key::isOverlapEquipment);
    report.line("最終重ねこ着装備ID:", key::OverlapEquipmentID);
    report.flag("ねこ装備状態:", key::isNekoEquipment);
    report.line("最終ねこ装備ID:", key::NekoEquipmentID);
    report.flag("夜装備状態:", key::isNightEquipment);
    report.line("最終夜装備ID:", key::NightEquipmentID);
    report.flag("予告状:", key::isYokokujyo);
    report.flag("ほたて状態:", key::isBabySitter);
    report.line("ほたて洗浄残り時間:", key::BabySitterTime);
    report.flag("最大値変更フラグ:", key::isMaximumMorQiSize);
    report.line("もるき最大値:", key::MaximumMorQiSize);
    report.line("アルビノ状態:", key::isAlbino);
    report.line("性格ID:", key::personality);
    report.rule();
    report.flag("ジャラジャラ装備:", key::isJara);
    report.line("ジャラジャラ装備フラグ:", key::isJaraFlg);
    report.rule();
}

void reportLocker(Report& report, const Store& store) {
    report.line("研究員名:", key::researcherName);
    report.line("詫びモルキフラグ:", key::wabi);
    // The value is read here and masked first. Passing the key itself to line() would print it in
    // full.
    report.line("ロッカーキー:", masked(store.get(key::transferCode)));
    report.line("最終ログイン時間:", key::Last_at);
    report.rule();
    report.line("おきもの所持リスト:", TextKey{key::availableOkimonoList.name, "err"});
    report.line("おきものMinXリスト:", key::okimonoAnchorList_minX);
    report.line("おきものMaxXリスト:", key::okimonoAnchorList_maxX);
    report.line("おきものMinYリスト:", key::okimonoAnchorList_minY);
    report.line("おきものMaxYリスト:", key::okimonoAnchorList_maxY);
    report.line("おきものAspectRateリスト:", key::okimono_AspectRate);
    report.rule();
}

void reportThisLife(Report& report, const Store& store) {
    // The saved number counts from 0 and the panel from 1. Widening before the addition keeps the
    // largest int from overflowing.
    report.line("今世の世代番号:", std::int64_t{store.get(key::generation)} + 1);
    report.line("今世のモルキ名:", key::morqiName);
    report.line("今世の死亡回数:", key::NumberOfDeaths);
    report.line("今世の死亡回数(大人):", key::NumberOfDeaths_adult);
    report.line("今世の死亡回数(ベビー):", key::NumberOfDeaths_baby);
    report.line("今世の誕生日:", key::BeBron_at);
    report.line("今世の討伐回数(アノマロカリス):", key::BleakEnemy[0]);
    report.line("今世の討伐回数(ダンクルオステウス):", key::BleakEnemy[1]);
    report.line("今世の討伐回数(ヘリコプリオン):", key::BleakEnemy[2]);
    report.line("今世の好きな食べ物群:", key::like_food);
    report.line("今世の嫌いな食べ物群:", key::unlike_food);
    for (std::size_t id = 0; id < kFoodsListed; ++id)
        report.line("今世の食事回数(食べ物ID[", id, "]):", key::EatFood[id]);
    report.rule();
    for (std::size_t crab = 0; crab < key::isKani.size(); ++crab)
        report.line("おもちゃ(カニ", crab, ")状態:", key::isKani[crab]);
    report.line("おもちゃ(ぬい)状態:", key::isNui);
    report.rule();
}

} // namespace

void GameManager::SetDebug() {
    // Counts on even with the switch off, and 59 is followed by 0.
    CoroutineTime = (CoroutineTime + 1) % kPassesCounted;
    // With the switch off nobody can see the text or copy it.
    if (DebugScript::IsDebug)
        debagText.setText(debugText());
}

std::string GameManager::debugText() const {
    Report report(store);
    report.line("モルキポイント:", MorqiPoint);
    report.line("保存時刻:", key::Last_at);
    report.line("コルーチンカウント(概算):", CoroutineTime);
    report.rule();
    report.line("敵出現時間:", key::EnemyNotice_at);
    report.line("出現する敵ID:", key::ScheduledEnemyID);
    report.rule();

    // Taken from the slider, so the panel shows the same maximum that the player's gauge uses.
    const auto limit = static_cast<int>(_hunger->hungerSlider.maximum());
    report.line("成長段階:(内部データ)", _Growth->GrowthRank, "(保存データ)", key::GrowthRank);
    report.line("成長ポイント:(内部データ)", _Growth->GrowthPoint, "(保存データ)", key::GrowthPoint);
    report.flag("転生待機状態:", key::isReincarnation);
    report.flag("死亡状態:", key::isDead);
    // The saved half goes through isSet() so that both halves read as flags; the bare key would
    // print a number.
    report.line("睡眠状態:(内部データ)", isSleep, ", (保存データ)", report.isSet(key::isSleep));
    report.line("空腹ポイント:(内部データ)", _hunger->hungerPoint, "/", limit, " (保存データ)",
                key::hungerPoint, "/", limit);
    report.line("食べ過ぎポイント:(内部データ)", _hunger->fatPoint, ", (保存データ)", key::fatPoint);
    report.flag("食べ過ぎフラグ:", key::isFat);
    // The 240 is plain text and follows no constant, so it does not move when a limit in the code
    // does.
    report.line("汚水ポイント:(内部データ)", _WaterQuality->dirtPoint, "/240 (保存データ)", key::dirtPoint,
                "/240");
    report.flag("自動洗浄状態:", key::AutoClean);
    report.line("自動洗浄残り時間:", key::AutoCleanTime);

    // The first list holds the places where enemies stand and the second their models.
    reportEnemies(report, store, _Mornaquid->enemyList, _LotteryEnemy->EnemyObjList);
    reportLooks(report);
    reportLocker(report, store);
    reportThisLife(report, store);
    report.line("deeplinkURL:", key::deeplinkURL);
    report.rule();
    return report.str();
}

void GameManager::SetCopyBuffer(const std::string& text) {
    services.device.setClipboard(text);
}

void GameManager::CopyDebugLog() {
    // Copies the text on the panel and builds no new one.
    SetCopyBuffer(debagText.text());
}

void GameManager::ChangeHeat_test(int num) {
    // Saved before the refresh, in the same order as when a long sleep cures the heat.
    store.save(key::isHeat, num);
    _Equipment->refreshOverlays();
}

void GameManager::ttt() {
    ppp.show();
}

// Moving the stamps back looks to every rule like the clock having moved on.
void GameManager::skipAhead(int minutes) {
    // The stamps move together, so the distances between them stay the same. With 90 minutes, a
    // Last_at of 12:00 becomes 10:30 and the next pass finds 90 minutes more to credit, while an
    // enemy due in 60 minutes is 30 minutes late. A stamp that cannot be parsed, such as one never
    // set, is left alone.
    for (const TextKey stampKey :
         {key::Last_at, key::AutoCleanLast_at, key::EnemyNotice_at, key::Cold_Last_at, key::Giragira_Last_at,
          key::Kuma_Last_at, key::SetNuiLast_at, key::SetMorukisu_at})
        if (const auto time = LocalTime::parse(store.get(stampKey)))
            store.save(stampKey, (*time - std::chrono::minutes(minutes)).text());
}

} // namespace morqi
