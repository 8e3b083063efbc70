/*
 * Reads the JSON files of the texts folder into one sorted map, then answers lookups from memory.
 */
#include "platform/Texts.h"

#include "platform/Assets.h"

#include <nlohmann/json.hpp>

namespace morqi {

Texts Texts::load() {
    Texts texts;
    for (const std::string& path : assets::list("data/texts")) {
        // Until the first key is reached, an error such as broken JSON is reported under the path
        // alone.
        std::string where = path;
        try {
            const auto file = nlohmann::json::parse(assets::read(path));
            for (const auto& [key, entry] : file.items()) {
                where = path + ", ";
                where += key;
                const ByLanguage<std::string> text{
                    {entry.at("ja"), entry.at("kan"), entry.at("han"), entry.at("en")}};
                // One map takes the entries of all the files, so this also refuses a key that
                // another file has given.
                if (!texts.entries.emplace(key, text).second)
                    throw std::runtime_error("the key is used twice");
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(where + ": " + error.what());
        }
    }
    return texts;
}

const std::string& Texts::get(std::string_view key, Language language) const {
    const auto entry = entries.find(key);
    if (entry == entries.end())
        throw std::out_of_range("no text named " + std::string(key));
    return entry->second[language];
}

} // namespace morqi
