#include "game/records/generationSave.h"

#include "game/core/GameManager.h"
#include "game/records/generatinController.h"
#include "platform/Files.h"

#include <algorithm>

namespace morqi {
namespace {

/// Years of play. A larger count is damage, and a book of that many blank pages would never open.
constexpr int kMostPlaceholders = 1000;

std::optional<std::vector<GenerationData>> recordsIn(const std::optional<std::string>& text) {
    try {
        return parseGenerations(text.value());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string countsText(const Store& store, std::span<const IntKey> counters) {
    std::string text;
    for (const IntKey counter : counters)
        text += std::to_string(store.get(counter)) + ',';
    return text;
}

/// By what cannot change once a life is over. The player can still rename it, and it can still die.
bool isSameLife(const GenerationData& a, const GenerationData& b) {
    const auto marks = [](const GenerationData& life) {
        return std::tie(life.GenerationNum, life.IsSavePicture, life.BeBorn_at, life.LikeFood,
                        life.DislikeFood, life.EatFoodRecordStr, life.BleakEnemyRecordStr, life.Albino,
                        life.MaxSize);
    };
    return marks(a) == marks(b);
}

} // namespace

void generationSave::StartMethod_GenerationSave() {
    checkJson();
}

void generationSave::checkJson() {
    if (!decodingJson()) {
        // If no file can be made, a reload would only end up here again.
        if (clearTheWay() && services.files.replace(FileName, ""))
            start(SaveReloadScene());
        return;
    }
    if (jsonData.empty() && records.empty() && store.get(key::SaveReloadScene) == 0) {
        store.save(key::SaveReloadScene, 1);
        start(SaveReloadScene());
    }
    _generatinController->SetRecord();
}

bool generationSave::clearTheWay() {
    if (!services.files.exists(FileName))
        return true;
    const auto kept = services.files.moveAside(FileName);
    if (kept)
        console::error("the record book was damaged and is kept as " + kept->string());
    return kept.has_value();
}

bool generationSave::decodingJson() {
    const auto text = services.files.read(FileName);
    auto loaded = recordsIn(text);
    if (!loaded)
        return false;
    jsonData = *text;
    records = std::move(*loaded);
    for (GenerationData& record : records)
        if (record.MorqiID.empty())
            record.MorqiID = idForARecord();
    if (jsonData.empty())
        InitializeJson();
    else
        undoInterruptedRebirth();
    return true;
}

// Past lives that have no record get a blank page each.
void generationSave::InitializeJson() {
    const int lives = std::min(store.get(key::generation), kMostPlaceholders);
    for (int number = 1; number <= lives; ++number) {
        GenerationData& placeholder = records.emplace_back();
        placeholder.GenerationNum = number;
        placeholder.MorqiID = freshID();
        placeholder.Name = key::morqiName.fallback;
    }
    if (!records.empty())
        saveJson();
}

// A rebirth writes the file first and the store at the end of the frame. After a kill between the two the
// life is still waiting for its rebirth, and would go into the book twice.
void generationSave::undoInterruptedRebirth() {
    if (records.empty() || store.get(key::isReincarnation) != 1 ||
        !isSameLife(records.back(), recordOfThisLife()))
        return;
    records.pop_back();
    saveJson();
    jsonData = serialiseGenerations(records);
}

int generationSave::decodingJsonRecordCount() const {
    const auto inFile = recordsIn(services.files.read(FileName));
    return inFile ? static_cast<int>(inFile->size()) : 0;
}

void generationSave::addRecordJson() {
    records.push_back(recordOfThisLife());
    saveJson();
    if (!completeSaveJson)
        return;
    store.clear(key::BleakEnemy);
    store.clear(key::recordedMeals);
    store.clear(key::deathCounts);
}

void generationSave::saveJson() {
    completeSaveJson = services.files.replace(FileName, serialiseGenerations(records));
}

GenerationData generationSave::recordOfThisLife() const {
    const std::string repels = countsText(store, key::recordedRepels);
    return {.GenerationNum = store.get(key::generation),
            .MorqiID = idForARecord(),
            .Name = store.get(key::morqiName),
            .BleakEnemyRecordStr = repels,
            .BleakEnemyRecordStr_2 = repels,
            .DeathCount = store.get(key::NumberOfDeaths),
            .DeathCount_2 = store.get(key::NumberOfDeaths),
            .DeathCount_adult = store.get(key::NumberOfDeaths_adult),
            .DeathCount_baby = store.get(key::NumberOfDeaths_baby),
            .LikeFood = store.get(key::like_food),
            .DislikeFood = store.get(key::unlike_food),
            .EatFoodRecordStr = countsText(store, key::recordedMeals),
            .IsSavePicture = 1,
            .PictureID = store.get(key::pictureID),
            .BeBorn_at = store.get(key::BeBron_at),
            .Reincarnation_at = store.get(key::Reincarnation_at),
            .Albino = store.get(key::isAlbino),
            .MaxSize = store.get(key::MaximumMorQiSize),
            .Personality = store.get(key::personality)};
}

std::string generationSave::freshID() const {
    std::string id = services.random.guid();
    std::erase(id, '-');
    return id;
}

std::string generationSave::idForARecord() const {
    const std::string saved = store.get(key::morqiID);
    return saved.empty() ? freshID() : saved;
}

Routine generationSave::SaveReloadScene() {
    isReloadDue = true;
    co_await realTime(500ms);
    // It would take a half-typed name with it.
    do {
        co_await nextFrame();
    } while (_GameManager->isNameFieldOpen());
    scene.reload();
}

} // namespace morqi
