/*
 * Reads and writes the list of recorded lives as JSON. Both directions walk the members through
 * forEachMember, so what is written under a name is read back under the same one. Unlike
 * parseBadges, parseGenerations lets exceptions through when the text has the wrong form, so its
 * caller has to deal with them.
 */
#include "game/records/GenerationData.h"

#include "game/core/JsonExt.h"

#include <nlohmann/json.hpp>

namespace morqi {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kRootMember = "GenerationRecord";

/// Calls `visit(name, member)` in the order of the file.
template <class Record, class Visit>
void forEachMember(Record& record, Visit visit) {
    // These strings are the keys in saved files, so renaming one cuts older files off from that
    // member. A new member needs a line here and a type that read() has an overload for.
    visit("GenerationNum", record.GenerationNum);
    visit("MorqiID", record.MorqiID);
    visit("Name", record.Name);
    visit("BleakEnemyRecordStr", record.BleakEnemyRecordStr);
    visit("BleakEnemyRecordStr_2", record.BleakEnemyRecordStr_2);
    visit("DeathCount", record.DeathCount);
    visit("DeathCount_2", record.DeathCount_2);
    visit("DeathCount_adult", record.DeathCount_adult);
    visit("DeathCount_baby", record.DeathCount_baby);
    visit("LikeFood", record.LikeFood);
    visit("DislikeFood", record.DislikeFood);
    visit("EatFoodRecordStr", record.EatFoodRecordStr);
    visit("IsSavePicture", record.IsSavePicture);
    visit("PictureID", record.PictureID);
    visit("BeBorn_at", record.BeBorn_at);
    visit("Reincarnation_at", record.Reincarnation_at);
    visit("Albino", record.Albino);
    visit("MaxSize", record.MaxSize);
    visit("Personality", record.Personality);
}

void read(const Json& node, const char* name, int& member) {
    member = JsonExt::GET_Int(node, name, 0);
}

void read(const Json& node, const char* name, std::string& member) {
    member = JsonExt::GET(node, name, "");
}

} // namespace

std::vector<GenerationData> parseGenerations(std::string_view text) {
    // No text means no lives yet, and is not an error.
    if (text.empty())
        return {};
    const Json root = JsonExt::parseObject(text);
    const Json& list = root.at(kRootMember);
    if (!list.is_array() || !std::ranges::all_of(list, &Json::is_object))
        throw std::invalid_argument(std::string(kRootMember) + " is not a list of records");

    std::vector<GenerationData> records;
    for (const Json& node : list)
        forEachMember(records.emplace_back(),
                      [&](const char* name, auto& member) { read(node, name, member); });
    return records;
}

std::string serialiseGenerations(const std::vector<GenerationData>& records) {
    // An explicit array keeps an empty book readable, since null would fail the list check in
    // parseGenerations.
    Json list = Json::array();
    for (const GenerationData& record : records) {
        Json& node = list.emplace_back();
        forEachMember(record, [&](const char* name, const auto& member) { node[name] = member; });
    }
    // A name with a broken character is no reason to lose the life.
    constexpr int kIndent = 4;
    // The replace handler writes U+FFFD for invalid UTF-8, where the default would throw. The
    // false leaves other non-ASCII characters unescaped.
    return Json{{kRootMember, std::move(list)}}.dump(kIndent, ' ', false, Json::error_handler_t::replace);
}

} // namespace morqi
