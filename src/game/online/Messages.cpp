/*
 * Converts records to JSON and back through lists of named pointers to their fields, so that one
 * writer and one reader serve every record. Reading filters the text while it is parsed, then
 * moves each value into its field if the type fits. A failed read may already have filled some
 * fields, which is why fromJson gives up the whole record.
 */
#include "game/online/Messages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace morqi::messages {
namespace {

using Json = nlohmann::json;

/// Keeps only the wanted members of the outer object, so that a hostile text cannot make us build a huge
/// tree. Gives no object when one of them holds a list or an object.
Json parseFlat(std::string_view text, const Members& members) {
    using Event = Json::parse_event_t;
    bool wanted = false;
    bool nested = false;
    const auto keep = [&](int depth, Event event, const Json& parsed) {
        if (event == Event::key) {
            // Remembered for the value that follows the key. The depth test keeps an inner member
            // from passing for an outer one of the same name.
            wanted = depth == 1 && std::ranges::count(members, parsed.get<std::string>(), &Member::name) > 0;
            return wanted;
        }
        const bool opensInner = event == Event::array_start || (event == Event::object_start && depth > 0);
        nested = nested || (opensInner && wanted);
        return !opensInner;
    };
    // Broken text gives a discarded value instead of an exception, and readMembers refuses it as
    // no object.
    Json object = Json::parse(text, keep, /*allow_exceptions=*/false);
    return nested ? Json() : std::move(object);
}

bool take(Json& value, std::string& field) {
    if (!value.is_string())
        return false;
    field = std::move(value.get_ref<std::string&>());
    return true;
}

bool take(Json& value, int& field) {
    // Unsigned numbers are tested as such: 18446744073709551615 read as signed would be -1 and
    // seem to fit.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (fits)
        field = value.get<int>();
    return fits;
}

} // namespace

int utf16Length(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8) {
        // Only a character's first byte counts: C3 A9 gives one unit, F0 9F 8E 89 gives two.
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        const bool opensAPair = byte >= 0xF0;
        if (!continuesACharacter)
            units += opensAPair ? 2 : 1;
    }
    return units;
}

std::string writeMembers(const Members& members) {
    nlohmann::ordered_json object;
    for (const Member& member : members)
        std::visit([&](const auto* field) { object[member.name] = *field; }, member.value);
    // Bytes that are not UTF-8 are replaced, where the default handler would throw.
    return object.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

bool readMembers(std::string_view text, const Members& members, Absent absent) {
    Json object = parseFlat(text, members);
    return object.is_object() && std::ranges::all_of(members, [&](const Member& member) {
               const auto found = object.find(member.name);
               // An absent member leaves its field untouched. A null one is present with the wrong
               // type, so it fails either way.
               if (found == object.end())
                   return absent == Absent::IsEmpty;
               return std::visit([&](auto* field) { return take(*found, *field); }, member.value);
           });
}

} // namespace morqi::messages
