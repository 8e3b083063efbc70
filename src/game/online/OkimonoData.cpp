/*
 * Reads the ornament file as a whole or not at all. The helpers throw on a member they cannot use,
 * and `parse` turns that into no result.
 */
#include "game/online/OkimonoData.h"

#include "game/core/JsonExt.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace morqi::OkimonoData {
namespace {

using Json = nlohmann::ordered_json;

/// An ornament may hang over the screen's edge, and be long or tall, but only within reason.
constexpr float kFarthestAnchor = 4;
// Applies both ways: the ratio of width to height may run from 0.01 to 100.
constexpr float kMostSlender = 100;

/// A text that holds a number will do.
float numberOf(const Json& record, const std::string& member, float least, float most) {
    const std::string text = JsonExt::GET(record, member, "");
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // All of the text must be the number, so "1.5x" fails because reading stops at the x. The
    // range test is negated so that "nan", which from_chars accepts, fails too.
    if (error != std::errc{} || end != text.data() + text.size() || !(least <= number && number <= most))
        throw std::invalid_argument(member + " is no usable number");
    return number;
}

OkimonoDataRecord recordOf(const Json& record) {
    const auto anchor = [&record](const std::string& member) {
        return numberOf(record, member, -kFarthestAnchor, kFarthestAnchor);
    };
    return {{anchor("MinX"), anchor("MinY")},
            {anchor("MaxX"), anchor("MaxY")},
            numberOf(record, "AspectRate", 1 / kMostSlender, kMostSlender),
            record.at("URI").get<std::string>()};
}

} // namespace

std::optional<std::vector<OkimonoDataRecord>> parse(const std::string& text) {
    try {
        const Json file = JsonExt::parseObject(text);
        std::vector<OkimonoDataRecord> records;
        // An absent list or one of another type throws, but an empty list is valid and gives no
        // records.
        for (const Json& record : file.at("OkimonoDataRecord").get_ref<const Json::array_t&>())
            records.push_back(recordOf(record));
        return records;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Does the full parse, so a text that passes here also passes there.
bool isUsable(const std::string& text) {
    return parse(text).has_value();
}

} // namespace morqi::OkimonoData
