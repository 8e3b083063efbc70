#pragma once
// The work of morqi-alerts, the small process that posts a data folder's alerts while the game may be closed.

#include <filesystem>

namespace morqi {

/// Posts each planned alert at its time, and withdraws the posted ones that the game has cancelled. Returns
/// when nothing is pending, or at once if another process is doing this for the folder.
void deliverAlerts(const std::filesystem::path& dataFolder);

} // namespace morqi
