#pragma once
// The game's two sources of chance.

#include <cstdint>
#include <string>

namespace morqi {

class Random {
public:
    virtual ~Random() = default;

    /// Four bytes of the cryptographic source, as an unsigned number, modulo `span` (which is not 0).
    virtual std::uint32_t secureBelow(std::uint32_t span) = 0;
    /// A uniform draw from the ordinary source, both bounds included. For animation timings only.
    virtual float range(float least, float most) = 0;
    /// A fresh GUID in its 36-character hyphenated form.
    virtual std::string guid() = 0;
};

} // namespace morqi
