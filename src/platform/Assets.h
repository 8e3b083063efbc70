#pragma once
// The art, sound and tables that are compiled into the game.

#include <string>
#include <string_view>
#include <vector>

/// Paths are relative to the assets folder, such as "data/foodData.json".
namespace morqi::assets {

/// Throws when there is no such asset.
std::string read(std::string_view path);
bool exists(std::string_view path);
/// The paths of the files in a folder, sorted.
std::vector<std::string> list(std::string_view folder);

/// Reads from a folder on disk in place of the compiled-in copy, so that an artist needs no rebuild.
void useFolder(std::string folder);

} // namespace morqi::assets
