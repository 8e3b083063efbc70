/*
 * Rebuilds the ornaments in the tank from the service's file and the player's saved list. A
 * rebuild loads the records, then one picture for each, and only then swaps the old objects for
 * new ones. One index ties a record, its picture and its entry in the saved list together, so all
 * three must keep the same order.
 */
#include "game/online/Okimono.h"

#include "game/core/Numbers.h"
#include "game/core/Wording.h"
#include "game/online/LoadAndSaveJSON.h"
#include "game/online/LoadAndSaveTexture.h"
#include "platform/Settings.h"

namespace morqi {
namespace {

constexpr auto kOrnamentFile = "/morqi_app/gift/json/OkimonoData.json";
constexpr auto kPictureFolder = "/morqi_app/gift/img/";

// What stands in for a file or a picture that cannot be had. It takes the first ornament's corner left of the
// shrimp, so that it hides no one who comes to the sand.
const OkimonoDataRecord kFallbackRecord{{0.0f, 0.24f}, {0.2f, 0.24f}, 1, "wabi.png"};
constexpr auto OkimonoSpriteBase = "ornaments/fallback";

// With the interval below, about ten seconds for each file or picture. Pictures are fetched one
// after another, so their waits add up.
constexpr int kMostPolls = 20;
constexpr Seconds kPollInterval = 0.5s;
constexpr Vec2 kOffset{1, 1}; ///< from the anchors, in pixels

using Question = std::function<std::optional<std::string>()>;

/// Asks a cache until it has the answer. One that comes only with the last poll is too late.
Routine poll(const Question& ask, std::optional<std::string>& answer) {
    // Asked once before the loop, so that an answer already at hand costs no wait.
    answer = ask();
    int count = 0;
    for (; !answer && count < kMostPolls; ++count) {
        answer = ask();
        co_await scaledTime(kPollInterval);
    }
    if (count == kMostPolls)
        answer.reset();
}

} // namespace

// Only the first entry changes: "0,0,1" becomes "1,0,1". Doing it again gives the same list.
void Okimono::wabiDataArrangement() {
    if (store.get(key::wabi) != 0)
        return;
    const std::vector<std::string> entries = ownership();
    std::string list = "1";
    for (std::size_t index = 1; index < entries.size(); ++index)
        list += ',' + entries[index];
    store.save(key::availableOkimonoList, list);
}

std::vector<std::string> Okimono::ownership() const {
    const std::string saved = store.get(key::availableOkimonoList);
    // Every entry is kept as it stands, an empty last one too, so that granting ornament 0 changes no other.
    std::vector<std::string> entries;
    for (const std::string_view entry :
         splitAtCommas(saved.empty() ? std::string_view(key::availableOkimonoList.fallback) : saved))
        entries.emplace_back(entry);
    return entries;
}

Routine Okimono::setInitialOkimonoCroutine(bool isUpdate) {
    rebuilding.stop();
    // Runs as a routine of its own, so that a later call can stop it. A caller still waiting below
    // then waits for the newer rebuild, since both look at the same handle.
    rebuilding = start(rebuild(isUpdate));
    while (rebuilding.running())
        co_await nextFrame();
}

Routine Okimono::rebuild(bool isUpdate) {
    co_await getOkimonoPrefabData(isUpdate);
    deleteAllOkimonoPrefab();
    checkInitialOkimono();
}

Routine Okimono::getOkimonoPrefabData(bool isUpdate) {
    records.clear();
    OkimonoSpriteList.clear();
    co_await getOkimonoAnchorList(isUpdate);
    co_await getOkimonoSpriteList();
}

Routine Okimono::getOkimonoAnchorList(bool isUpdate) {
    _loadAndSaveJSON->forgetDownloads();
    const Question ask = [this, isUpdate] {
        return _loadAndSaveJSON->GetUriJSON(services.settings.serviceHost + kOrnamentFile, isUpdate);
    };
    std::optional<std::string> file;
    co_await poll(ask, file);
    // A sound file with an empty list is kept as it is and shows no ornaments; the fallback is for
    // a file that is late or unusable.
    records = OkimonoData::parse(file.value_or("")).value_or(std::vector{kFallbackRecord});
}

Routine Okimono::getOkimonoSpriteList() {
    // The reference is held across the waits, so `records` must not change meanwhile. Stopping the
    // old rebuild before a new one starts ensures that.
    for (const OkimonoDataRecord& record : records) {
        const Question ask = [this, &record] {
            return _loadAndSaveTexture->GetUriImage(services.settings.serviceHost + kPictureFolder +
                                                    record.URI);
        };
        std::optional<std::string> sprite;
        co_await poll(ask, sprite);
        // A missing picture still takes its place in the list, or all later ornaments would show
        // the wrong one.
        OkimonoSpriteList.push_back(sprite.value_or(OkimonoSpriteBase));
    }
}

void Okimono::checkInitialOkimono() {
    const std::vector<std::string> entries = ownership();
    // Whatever lacks an entry or a record is passed over: "1,0,1" with two records creates
    // ornament 0 alone.
    for (std::size_t index = 0; index < std::min(entries.size(), OkimonoSpriteList.size()); ++index)
        if (wholeNumber(entries[index]) == 1)
            createInstantiateOkimono(index);
}

void Okimono::createInstantiateOkimono(std::size_t index) {
    const OkimonoDataRecord& record = records.at(index);
    const Image ornament(OkimonoPrefab.instantiate(OkimonoParent));
    // Invisible until it has its place, shape and picture.
    ornament.setOpacity(0);
    ornament.setName("置物_" + std::to_string(index));
    ornament.anchor(record.min, record.max);
    ornament.setLocalPosition(ornament.localPosition() + kOffset);
    ornament.fitAspect(record.AspectRate);
    ornament.setSprite(OkimonoSpriteList.at(index));
    ornament.setOpacity(1);
    OkimonoPrefabList.push_back(ornament);
}

void Okimono::deleteAllOkimonoPrefab() {
    for (int place = 0; place < std::ssize(OkimonoPrefabList); ++place)
        deleteOkimonoPrefab(place);
    OkimonoPrefabList.clear();
}

void Okimono::deleteOkimonoPrefab(int okimonoID) {
    // The place is emptied but not removed, so the other places keep their numbers and a second
    // call for this one does nothing. Places count objects, not ornaments: with "0,1" ornament 1
    // stands at place 0.
    if (const SceneObject ornament = std::exchange(OkimonoPrefabList.at(okimonoID), {}))
        ornament.destroy();
}

} // namespace morqi
