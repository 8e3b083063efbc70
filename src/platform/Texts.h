#pragma once
// Every text that the player reads, in four languages.

#include "platform/Language.h"

#include <map>
#include <string>
#include <string_view>

namespace morqi {

/// The files of assets/data/texts, each of the form { "key": { "ja": …, "kan": …, "han": …, "en": … } }.
class Texts {
public:
    /// Throws, naming the file and the key, when a language is missing or a key is used twice.
    static Texts load();

    /// Throws when the key is unknown.
    const std::string& get(std::string_view key, Language language) const;

private:
    std::map<std::string, ByLanguage<std::string>, std::less<>> entries;
};

} // namespace morqi
