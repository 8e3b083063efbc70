/*
 * Helpers that build or cut texts by plain scanning, with nothing kept between calls. The time
 * text is made by way of the pattern filler.
 */
#include "game/core/Wording.h"

namespace morqi {

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    while (!pattern.empty()) {
        // A place is one digit with a value behind it: given two values, {1} is replaced, while
        // {2} is copied as it stands.
        const bool isPlace = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}' &&
                             pattern[1] >= '0' && pattern[1] - '0' < std::ssize(values);
        text += isPlace ? std::data(values)[pattern[1] - '0'] : pattern.substr(0, 1);
        pattern.remove_prefix(isPlace ? 3 : 1);
    }
    return text;
}

std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        pieces.push_back(text.substr(0, comma));
    pieces.push_back(text);
    return pieces;
}

std::string remainingTimeText(int minutes) {
    // 59 gives the minutes alone; 125 gives 2 hours and 5 minutes.
    constexpr int kHour = 60;
    const std::string rest = std::to_string(minutes % kHour);
    return minutes < kHour ? filled("残り {0}分", {rest})
                           : filled("残り {0}時間 {1}分", {std::to_string(minutes / kHour), rest});
}

std::string firstUnits(std::string_view text, int units) {
    for (std::size_t end = 0; end < text.size(); ++end) {
        const auto byte = static_cast<unsigned char>(text[end]);
        const bool continuesACharacter = (byte & 0xC0) == 0x80;
        const bool needsASurrogatePair = byte >= 0xF0;
        if (continuesACharacter)
            continue;
        // Counted at a character's first byte, so the cut falls in front of a whole character: a
        // four-byte one with only 1 unit left is dropped.
        units -= needsASurrogatePair ? 2 : 1;
        if (units < 0)
            return std::string(text.substr(0, end));
    }
    return std::string(text);
}

} // namespace morqi
