#pragma once
// A sound that goes round and round.

#include <cstdint>
#include <span>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace morqi {

/// Decoded as it plays: a shrimp's half minute would take ten megabytes to decode beforehand.
class OggLoop {
public:
    /// Throws unless the asset is one channel of Vorbis at that rate.
    OggLoop(const std::string& asset, int sampleRate);
    ~OggLoop();
    OggLoop(const OggLoop&) = delete;
    OggLoop& operator=(const OggLoop&) = delete;

    /// Writes the next samples, each to the left and to the right.
    void fill(std::span<std::int16_t> stereo);

private:
    std::string bytes;
    OggVorbis_File file{};
};

} // namespace morqi
