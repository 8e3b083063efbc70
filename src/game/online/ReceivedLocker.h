#pragma once
// A locker as it came from the service, with its record book read.

#include "game/online/Messages.h"
#include "game/records/GenerationData.h"

namespace morqi {

struct ReceivedLocker {
    messages::ReceivingLockers::Response contents;
    std::vector<GenerationData> generations;
};

/// Nothing for an unknown key, whose reply has no name, or for a locker that is not sound.
std::optional<ReceivedLocker> readLocker(std::string_view resJson);

} // namespace morqi
