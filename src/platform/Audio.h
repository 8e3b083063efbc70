#pragma once
// Sound output.

#include <memory>
#include <string>

namespace morqi {

/// One voice with a volume of its own. Clips are named by their path under assets/sound, without the
/// ending; an unknown clip throws. A source falls silent when it is destroyed.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Plays the clip from its start in place of what the source played before.
    virtual void play(const std::string& clip, bool loop) = 0;
    /// Plays the clip once, over whatever else the source is playing.
    virtual void playOneShot(const std::string& clip) = 0;
    virtual void stop() = 0;
    /// 0 to 1. Also applies to what is playing already.
    virtual void setVolume(float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// The source for tunes, which are streamed. Only one of them sounds at a time.
    virtual std::unique_ptr<AudioSource> musicSource() = 0;
    virtual std::unique_ptr<AudioSource> effectSource() = 0;
    /// Scales everything that is heard, 0 to 1.
    virtual void setListenerVolume(float volume) = 0;
};

} // namespace morqi
