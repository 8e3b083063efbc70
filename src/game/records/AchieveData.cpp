/*
 * Converts the badge list between memory, the JSON text of the badge file and the comma-separated
 * lists of the service. The file and the upload hold an entry for every badge in order, while a
 * download is read as naming the earned ones by number. A list that is read successfully has
 * exactly the length asked for, whatever the input held.
 */
#include "game/records/AchieveData.h"

#include "game/core/JsonExt.h"
#include "game/core/Numbers.h"
#include "game/core/Wording.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace morqi {
namespace {

using Json = nlohmann::ordered_json;

/// A download stores whatever time the service sent. One that is no time at all costs the badge its date and
/// nothing more.
std::string normalisedTime(const std::string& text) {
    // What sscanf does not reach stays zero, so 2026/1/5 alone becomes 2026-01-05T00:00:00+00:00.
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(text.c_str(), "%4u%*1[-/]%2u%*1[-/]%2u%*1[ T]%2u:%2u:%2u", &year, &month, &day, &hour,
                &minute, &second);
    // %2u accepts a minus sign and wraps, so a field can print ten digits. Six of those with
    // separators and zone make 71 characters, which still fit.
    std::array<char, 80> saved{};
    std::snprintf(saved.data(), saved.size(), "%04u-%02u-%02uT%02u:%02u:%02u+00:00", year, month, day, hour,
                  minute, second);
    const auto time = LocalTime::parse(saved.data());
    return time ? badgeTime(*time) : "";
}

} // namespace

std::string badgeTime(LocalTime time) {
    std::string text = time.text().substr(0, std::string_view("yyyy-MM-dd HH:mm:ss").size());
    std::ranges::replace(text, 'T', ' ');
    return text;
}

std::optional<std::vector<AchieveData>> parseBadges(std::string_view text, std::size_t count) try {
    std::vector<AchieveData> badges;
    if (!text.empty()) {
        const Json file = JsonExt::parseObject(text);
        for (const Json& record : file.at("AchieveRecord").get_ref<const Json::array_t&>()) {
            if (!record.is_object())
                return std::nullopt;
            badges.push_back({JsonExt::GET_Int(record, "Flg", 0),
                              normalisedTime(JsonExt::GET(record, "GetAt", "")),
                              JsonExt::GET_Int(record, "DirectionFlg", 0)});
        }
    }
    // Fits the file to the table: with a count of 5, three records gain two unearned badges, and
    // seven lose the last two.
    badges.resize(count);
    return badges;
} catch (const std::exception&) {
    return std::nullopt;
}

std::string serialiseBadges(const std::vector<AchieveData>& badges) {
    // Starts as an array, since an empty list would otherwise be saved as null, which parseBadges
    // refuses.
    Json records = Json::array();
    for (const AchieveData& badge : badges)
        records.push_back({{"Flg", badge.Flg}, {"GetAt", badge.GetAt}, {"DirectionFlg", badge.DirectionFlg}});
    return Json{{"AchieveRecord", records}}.dump();
}

void fillUpload(messages::saveAchieve_ToDB::Request& request, const std::vector<AchieveData>& badges) {
    request.flg_list = request.get_at_list = request.direction_flg_list = "";
    for (const char* comma = ""; const AchieveData& badge : badges) {
        request.flg_list += comma + std::to_string(badge.Flg);
        // A badge without a date adds an empty field, which keeps the three lists in step.
        request.get_at_list += comma + badge.GetAt;
        request.direction_flg_list += comma + std::to_string(badge.DirectionFlg);
        comma = ",";
    }
}

std::vector<AchieveData> badgesOfDownload(const messages::saveAchieve_ToDB::Response& response,
                                          std::size_t count) {
    const auto numbers = splitAtCommas(response.get_flg_list);
    auto times = splitAtCommas(response.get_get_at_list);
    auto presented = splitAtCommas(response.get_direction_flg_list);
    // Pads the shorter lists, so a badge that comes without a time or mark still counts as earned.
    times.resize(numbers.size());
    presented.resize(numbers.size());

    std::vector<AchieveData> badges(count);
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        // The service counts from 1.
        const int number = wholeNumber(numbers[place]).value_or(0);
        // With a count of 5, the list 2,9 fills badges[1] and drops the 9. A repeated number
        // overwrites its earlier entry.
        if (number >= 1 && static_cast<std::size_t>(number) <= count)
            badges[number - 1] = {1, std::string(times[place]), wholeNumber(presented[place]) == 1 ? 1 : 0};
    }
    return badges;
}

} // namespace morqi
