#pragma once
// The service's ornament file: where each ornament stands, and which picture it shows.

#include "engine/Vec2.h"

#include <optional>
#include <string>
#include <vector>

namespace morqi {

struct OkimonoDataRecord {
    /// Fractions of the screen from its lower left corner. They give the centre and the width.
    Vec2 min, max;
    float AspectRate = 1; ///< width to height
    std::string URI;      ///< the picture's file name
};

namespace OkimonoData {

/// Record i describes ornament i, so one bad record spoils the file.
std::optional<std::vector<OkimonoDataRecord>> parse(const std::string& text);
bool isUsable(const std::string& text);

} // namespace OkimonoData

} // namespace morqi
