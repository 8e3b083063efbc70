#pragma once
// Sound through the desktop's default device.

#include "platform/Audio.h"

namespace morqi {

/// No call waits for the device or for a decoder. Without a device everything works, in silence. A process
/// has one of these at a time.
class SdlAudio final : public Audio {
public:
    SdlAudio();

    std::unique_ptr<AudioSource> musicSource() override;
    std::unique_ptr<AudioSource> effectSource() override;
    void setListenerVolume(float volume) override;

    /// Holds every sound where it is, so that a minimised game decodes and mixes nothing.
    void setPaused(bool paused);

private:
    class Worker;
    class Source;

    std::shared_ptr<Worker> worker; ///< shared with the sources, which may outlive this object
    int sourcesMade = 0;
};

} // namespace morqi
