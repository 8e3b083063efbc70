#pragma once
// Texts that several components put together in the same way.

#include "platform/Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace morqi {

/// Puts the values in place of {0}, {1} and so on. A value is never searched for further places.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The pieces between the commas, empty ones too. They point into `text`.
std::vector<std::string_view> splitAtCommas(std::string_view text);

/// What is left of the shrimp's or the babysitter's stay.
std::string remainingTimeText(int minutes);

/// The start of a UTF-8 text that fills at most `units` UTF-16 units, the measure of names. No character
/// is cut in two.
std::string firstUnits(std::string_view text, int units);

/// "True" or "False", as the logs write it.
constexpr const char* flagText(bool flag) {
    return flag ? "True" : "False";
}

namespace LanguageDecision {

/// The service numbers the languages in its own way: 1 Japanese, 2 simplified, 3 traditional, 0 any other.
constexpr int getLanguageID(Language language) {
    return ByLanguage<int>{{1, 2, 3, 0}}[language];
}

} // namespace LanguageDecision

} // namespace morqi
