#pragma once
// The languages that the game speaks.

#include <array>
#include <cstddef>

namespace morqi {

/// In the order of every list that is indexed by language. English stands for all other languages.
enum class Language { Japanese, SimplifiedChinese, TraditionalChinese, English };

/// One value for each language.
template <class T>
struct ByLanguage {
    std::array<T, 4> values;

    constexpr const T& operator[](Language language) const {
        return values.at(static_cast<std::size_t>(language));
    }
};

} // namespace morqi
