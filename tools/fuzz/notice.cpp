// The service's notice file.

#include "Target.h"
#include "game/online/NoticeVersions.h"

namespace morqi {

void tryInput(const std::string& text) {
    const auto versions = versionsIn(text);
    if (!versions)
        return;
    // Versions 3 and 7 give {"ver":3,"okimono_ver":7}, free of whatever else the input held.
    const std::string plain = R"({"ver":)" + std::to_string(versions->notice) + R"(,"okimono_ver":)" +
                              std::to_string(versions->ornaments) + '}';
    require(versionsIn(plain) == versions, "the versions read back the same");
    // Cutting before the first closing brace leaves the outer object open.
    require(!versionsIn(text.substr(0, text.find('}'))), "a file that was cut short is refused");
}

} // namespace morqi
