#pragma once
// The pages and files that the server hands out.

#include "server/Reply.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace morqi::server {

/// The contents of site/, by address. The build compiles them in, so the server is a single file.
extern const std::map<std::string_view, std::string_view> kBuiltInSite;

class Site {
public:
    /// A file in `overlay`, which may be empty, stands in for the built-in one from the moment it is there.
    explicit Site(std::filesystem::path overlay);

    Reply get(const std::string& path) const;

private:
    std::optional<std::string> read(const std::string& file) const;

    std::filesystem::path overlay;
};

} // namespace morqi::server
