#pragma once
// The service's notice file, which tells how new its notice and its ornaments are.

#include <optional>
#include <string>

namespace morqi {

struct NoticeVersions {
    int notice;
    int ornaments;

    bool operator==(const NoticeVersions&) const = default;
};

/// A version that is absent is 0. Nothing when the text is no notice file.
std::optional<NoticeVersions> versionsIn(const std::string& text);

} // namespace morqi
