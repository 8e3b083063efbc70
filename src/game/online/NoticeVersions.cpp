/*
 * Reads both version numbers from the text of the notice file, and turns a standard exception on
 * the way into no result.
 */
#include "game/online/NoticeVersions.h"

#include "game/core/JsonExt.h"

#include <nlohmann/json.hpp>

namespace morqi {

std::optional<NoticeVersions> versionsIn(const std::string& text) {
    try {
        const auto file = JsonExt::parseObject(text);
        return NoticeVersions{JsonExt::GET_Int(file, "ver", 0), JsonExt::GET_Int(file, "okimono_ver", 0)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace morqi
