#pragma once
// Arithmetic that no saved value, however wild, can make overflow.

#include "platform/Clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace morqi {

/// Toward zero, and held within the range of an int. Work out a sum or a product of saved numbers as a
/// double, which is exact far beyond that range, and pass it through here.
constexpr int saturated(double number) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    return number == number ? static_cast<int>(std::clamp(number, -kLargest, kLargest)) : 0;
}

constexpr int saturatedSum(int a, int b) {
    return saturated(static_cast<double>(a) + b);
}

/// To the nearest whole number, with ties to the even one.
inline int roundedSeconds(Seconds span) {
    return saturated(std::nearbyint(span.count()));
}
inline int roundedMinutes(Seconds span) {
    return roundedSeconds(span / 60);
}
/// Toward zero.
constexpr int wholeMinutes(Seconds span) {
    return saturated(span.count() / 60);
}

/// Nothing unless all of the text is a decimal number that fits.
inline std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc{} && end == last ? std::optional(number) : std::nullopt;
}

} // namespace morqi
