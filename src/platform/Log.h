#pragma once
// The console log.

#include <functional>
#include <string_view>

namespace morqi::console {

enum class Level { Info, Error };
using Sink = std::function<void(Level, std::string_view)>;

void info(std::string_view line);
void error(std::string_view line);

/// Sends the log to `sink`; an empty one sends it to the standard error stream again.
void redirect(Sink sink);

} // namespace morqi::console
