/*
 * Decodes Vorbis from memory piece by piece and starts over at its end, so that a caller can keep
 * asking for samples. The decoder reads through a stream over `bytes`, which must therefore stay
 * unchanged until `ov_clear` has closed that stream.
 */
#include "platform/desktop/OggLoop.h"

#include "platform/Assets.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morqi {

OggLoop::OggLoop(const std::string& asset, int sampleRate) : bytes(assets::read(asset)) {
    std::FILE* stream = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (ov_open(stream, &file, nullptr, 0) != 0) {
        // Only a successful `ov_open` takes the stream over; from then on `ov_clear` closes it.
        std::fclose(stream);
        throw std::runtime_error("cannot decode " + asset);
    }
    if (ov_info(&file, -1)->channels != 1 || ov_info(&file, -1)->rate != sampleRate) {
        ov_clear(&file);
        throw std::runtime_error(asset + " must be mono, at " + std::to_string(sampleRate) + " Hz, to loop");
    }
}

OggLoop::~OggLoop() {
    ov_clear(&file);
}

void OggLoop::fill(std::span<std::int16_t> stereo) {
    // Asked for 1000 frames with 300 left in the sound, the loop writes those 300, gets 0,
    // rewinds, and writes the other 700 from the start.
    bool rewound = false;
    while (stereo.size() >= 2) {
        float** channels = nullptr;
        const long count = ov_read_float(&file, &channels, static_cast<int>(stereo.size() / 2), nullptr);
        // Nothing twice in a row is a broken file, and not its end.
        if (count <= 0 && (std::exchange(rewound, true) || ov_raw_seek(&file, 0) != 0))
            return;
        for (long i = 0; i < count; ++i, rewound = false, stereo = stereo.subspan(2))
            stereo[0] = stereo[1] =
                static_cast<std::int16_t>(std::clamp(channels[0][i], -1.0F, 1.0F) * INT16_MAX);
    }
}

} // namespace morqi
