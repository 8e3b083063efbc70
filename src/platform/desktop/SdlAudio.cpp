/*
 * Turns audio calls into tasks for a single thread, which alone opens, uses and closes the mixer.
 * Each source has a number, and the mixer tells sounds and volumes apart by it. The sources share
 * the worker, so the device closes when the last holder lets go.
 */
#include "platform/desktop/SdlAudio.h"

#include "platform/Assets.h"
#include "platform/desktop/QuickStart.h"
#include "platform/desktop/SdlMixer.h"

#include <QThreadPool>

#include <functional>
#include <stdexcept>

namespace morqi {
namespace {

// Runs on the caller's thread, so a wrong name throws there, whereas a decoding failure is only
// logged by the worker.
std::string assetOf(const std::string& clip) {
    std::string asset = "sound/" + clip + ".ogg";
    if (!assets::exists(asset))
        throw std::runtime_error("no sound named " + clip);
    return asset;
}

} // namespace

/// The one thread that touches the mixer. It opens the device, then carries out requests in their order.
class SdlAudio::Worker {
public:
    Worker() {
        // One thread keeps the tasks in order, and without an expiry that same thread stays for
        // all of them.
        thread.setMaxThreadCount(1);
        thread.setExpiryTimeout(-1);
        thread.start([this] {
            quickStart::await();
            mixer = SdlMixer::open();
        });
    }

    ~Worker() {
        // The mixer is closed by a last task, behind all requests already queued.
        thread.start([this] { mixer.reset(); });
        thread.waitForDone();
    }

    template <class Operation, class... Arguments>
    void request(Operation operation, Arguments... arguments) {
        // The arguments are captured by value, since the caller's own may be gone when the task
        // runs.
        thread.start([this, operation, arguments...] {
            if (!mixer)
                return;
            // While paused, the mixer's audio callback dozes. It is woken for the operation and
            // may doze again afterwards; `setDozing(true)` has no effect unless the mixer is
            // paused.
            mixer->setDozing(false);
            try {
                std::invoke(operation, *mixer, arguments...);
            } catch (const std::exception& error) {
                qWarning("%s", error.what()); // the game's own log belongs to the main thread
            }
            mixer->setDozing(true);
        });
    }

private:
    std::unique_ptr<SdlMixer> mixer;
    QThreadPool thread;
};

class SdlAudio::Source final : public AudioSource {
public:
    using Player = void (SdlMixer::*)(int source, const std::string& asset, bool loop);

    Source(SdlAudio& audio, Player way) : worker(audio.worker), number(++audio.sourcesMade), player(way) {}
    ~Source() override { worker->request(&SdlMixer::forget, number); }

    void play(const std::string& clip, bool loop) override {
        // The name is checked before the stop, so an unknown clip throws and leaves the current
        // sound playing.
        const std::string asset = assetOf(clip);
        stop();
        worker->request(player, number, asset, loop);
    }

    void playOneShot(const std::string& clip) override {
        // There is no stop first, so one-shots overlap, and they play as effects even from a music
        // source.
        worker->request(&SdlMixer::playEffect, number, assetOf(clip), false);
    }

    void stop() override { worker->request(&SdlMixer::stop, number); }
    void setVolume(float volume) override { worker->request(&SdlMixer::setVolume, number, volume); }

private:
    std::shared_ptr<Worker> worker;
    int number;
    Player player;
};

SdlAudio::SdlAudio() : worker(std::make_shared<Worker>()) {}

std::unique_ptr<AudioSource> SdlAudio::musicSource() {
    return std::make_unique<Source>(*this, &SdlMixer::playTune);
}

std::unique_ptr<AudioSource> SdlAudio::effectSource() {
    return std::make_unique<Source>(*this, &SdlMixer::playEffect);
}

void SdlAudio::setListenerVolume(float volume) {
    worker->request(&SdlMixer::setListenerVolume, volume);
}

void SdlAudio::setPaused(bool paused) {
    worker->request(&SdlMixer::setPaused, paused);
}

} // namespace morqi
