#pragma once
// The open sound device and what is playing on it.

#include <SDL_mixer.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace morqi {

/// Its operations open devices and decode files, so SdlAudio keeps them off the main thread. A source is
/// known here by a number above 0, and a clip by the path of its asset.
class SdlMixer {
public:
    /// Nothing, and not a word on the console, when the machine has no sound device.
    static std::unique_ptr<SdlMixer> open();
    ~SdlMixer();
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Playing. A file that cannot be decoded throws.
    void playTune(int source, const std::string& asset, bool loop);
    void playEffect(int source, const std::string& asset, bool loop);
    void stop(int source);
    /// Stops a source that is gone, and drops its volume.
    void forget(int source);

    void setVolume(int source, float volume);
    void setListenerVolume(float volume);
    void setPaused(bool wanted);
    /// SDL mixes forty buffers of silence a second even while all is paused. A paused mixer that may doze
    /// holds its thread back instead, and with it every other operation, so wake it before one.
    void setDozing(bool wanted);

private:
    SdlMixer();

    void doze();
    Mix_Chunk* decoded(const std::string& asset);
    int freeChannel();
    int level(int source) const;
    void applyVolumes() const;

    std::map<int, float> volumes;
    float listenerVolume = 1;
    bool paused = false;

    std::mutex dozeLock;
    std::condition_variable woken;
    bool dozing = false;

    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
    std::vector<int> channelSources;

    std::string tuneFile; ///< the tune is decoded from these bytes as it plays
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> tune;
    int tuneSource = 0;
};

} // namespace morqi
