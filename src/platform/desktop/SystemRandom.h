#pragma once
// The machine's own sources of chance.

#include "platform/Random.h"

namespace morqi {

class SystemRandom final : public Random {
public:
    std::uint32_t secureBelow(std::uint32_t span) override;
    float range(float least, float most) override;
    std::string guid() override;
};

} // namespace morqi
