/*
 * Plays sounds through the real mixer and judges the samples that it writes to a file. Each
 * recording runs a scene on a new audio object, and the scene waits by rereading the growing file
 * until enough sound or silence is in it. The samples are then compared by energy, sum or content,
 * since the moment at which a sound starts differs from run to run.
 */
#include "platform/desktop/SdlAudio.h"

#include "Environment.h"
#include "harness/TempFolder.h"
#include "platform/Assets.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <numeric>
#include <span>
#include <thread>

namespace morqi {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t kSpeakers = 2;
// Counts single samples, not frames: one second is 88,200 of them.
constexpr std::size_t kSecond = 44100 * kSpeakers;
const std::string kTune = "music/calm";
const std::string kEffect = "effects/birth";

/// The root of the whole sound's energy, which grows in step with the volume.
double strength(const Samples& samples) {
    return std::sqrt(std::accumulate(samples.begin(), samples.end(), 0.0,
                                     [](double sum, double sample) { return sum + sample * sample; }));
}

// Drops zeros inside the sound as well, so two recordings compared this way must both pass through
// here.
Samples withoutSilence(Samples samples) {
    std::erase(samples, 0);
    return samples;
}

/// The last page of an Ogg file says how long the sound is.
std::size_t lengthOf(const std::string& clip) {
    // The position is a 64-bit number 6 bytes into the page header. It counts frames, so 44,100
    // there means 88,200 samples.
    constexpr std::size_t kPositionField = 6;
    const std::string file = assets::read("sound/" + clip + ".ogg");
    std::uint64_t frames = 0;
    std::memcpy(&frames, &file.at(file.rfind("OggS") + kPositionField), sizeof frames);
    return frames * kSpeakers;
}

/// SDL's disk driver writes the mix to a file, here many times faster than it would be heard.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        // SDL reads these when the audio is opened, so they are set before record() creates the
        // SdlAudio.
        environment.set("SDL_AUDIODRIVER", "disk");
        environment.set("SDL_DISKAUDIODELAY", "1");
        environment.set("SDL_DISKAUDIOFILE", (folder.path() / "mix").c_str());
    }

    /// Everything that is heard while `scene` runs, from the first sound on.
    Samples record(const std::function<void(SdlAudio&)>& scene) {
        // Otherwise a wait in the next scene could be satisfied by the sound of the previous one.
        std::filesystem::remove(folder.path() / "mix");
        {
            // The block destroys the audio before the last read, so the file is complete by then.
            SdlAudio audio;
            scene(audio);
        }
        return heard();
    }

    // The length counts from the first sound, because heard() cuts off the silence before it.
    void hear(std::size_t length) const {
        waitUntil([length](const Samples& samples) { return samples.size() >= length; });
    }

    /// Three seconds of silence, or a few buffers of it from a paused mixer, which writes them slowly.
    void hearSilenceFall() const {
        // `length` ends at the last sample that is not zero, and what follows is silence. While
        // the file grows quickly, 264,600 silent samples are required. If no new sound has come
        // for a second of real time, 4,410 are enough. Some sound must have been heard first, so
        // silence from the start does not count.
        auto lastSound = std::chrono::steady_clock::now();
        std::size_t soundLength = 0;
        waitUntil([&](const Samples& samples) {
            const auto sound =
                std::find_if(samples.rbegin(), samples.rend(), [](int sample) { return sample != 0; });
            const auto length = static_cast<std::size_t>(samples.rend() - sound);
            if (std::exchange(soundLength, length) != length)
                lastSound = std::chrono::steady_clock::now();
            const bool dozes = std::chrono::steady_clock::now() - lastSound > 1s;
            return length > 0 && samples.size() - length > (dozes ? kSecond / 20 : 3 * kSecond);
        });
    }

    void hearSoundReturnAfter(const std::function<void()>& action) const {
        // Counts just the samples that are not zero, so silence still being written is not
        // mistaken for returning sound. One second's worth of them must be added.
        const std::size_t before = withoutSilence(heard()).size();
        action();
        waitUntil(
            [before](const Samples& samples) { return withoutSilence(samples).size() > before + kSecond; });
    }

    Environment environment;

private:
    Samples heard() const {
        const std::string bytes = Files(folder.path()).read("mix").value_or("");
        // The file may be read in the middle of a write: of 7 bytes, 3 whole samples are used and
        // the odd byte is left for the next read.
        Samples samples(bytes.size() / sizeof(std::int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t),
                    reinterpret_cast<char*>(samples.data()));
        samples.erase(samples.begin(), std::ranges::find_if(samples, [](int sample) { return sample != 0; }));
        return samples;
    }

    void waitUntil(const std::function<bool(const Samples&)>& done) const {
        // A sound that fails to come, or to end, becomes an exception after a minute and so fails
        // the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done(heard())) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the expected sound never came");
            std::this_thread::sleep_for(30ms);
        }
    }

    TempFolder folder;
};

TEST_F(SdlAudioTest, AnEffectIsScaledByItsOwnSourceAndByTheListener) {
    const auto played = [this](float volume, float listener) {
        return strength(record([&](SdlAudio& audio) {
            const auto source = audio.effectSource();
            const auto other = audio.effectSource();
            source->setVolume(volume);
            audio.setListenerVolume(listener);
            source->playOneShot(kEffect);
            // Muting and stopping a second source must leave the first one's effect untouched.
            other->setVolume(0);
            other->stop();
            hearSilenceFall();
        }));
    };
    const double full = played(1, 1);
    EXPECT_NEAR(played(0.6F, 1) / full, 0.6, 0.01);
    // The two volumes multiply: 0.5 times 0.5 is a quarter of the full strength.
    EXPECT_NEAR(played(0.5F, 0.5F) / full, 0.25, 0.01);
}

TEST_F(SdlAudioTest, ATuneIsScaledByItsVolume) {
    const auto opening = [this](float volume) {
        Samples samples = record([&](SdlAudio& audio) {
            const auto music = audio.musicSource();
            music->setVolume(volume);
            music->play(kTune, true);
            hear(3 * kSecond);
        });
        // Recordings run on a little after the wait, by differing amounts. Energy grows with
        // length, so both are cut to the same three seconds.
        samples.resize(3 * kSecond);
        return strength(samples);
    };
    EXPECT_NEAR(opening(0.6F) / opening(1), 0.6, 0.01);
}

TEST_F(SdlAudioTest, OneShotsOverlapFreely) {
    // Mixing adds, so wherever the copies fall, their sum is that of one copy times their number.
    const auto sumOf = [this](int shots) {
        const Samples samples = record([&](SdlAudio& audio) {
            const auto source = audio.effectSource();
            // Twelve copies at 0.05 add up to at most 0.6 of one at full volume, which leaves room
            // below the limit of a 16-bit sample. Clipping would spoil the exact sum.
            source->setVolume(0.05F);
            for (int shot = 0; shot < shots; ++shot)
                source->playOneShot(kEffect);
            hearSilenceFall();
        });
        return std::accumulate(samples.begin(), samples.end(), 0L);
    };
    const long one = sumOf(1);
    // With a sum of zero the comparison below would hold even if shots were lost.
    ASSERT_NE(one, 0);
    EXPECT_EQ(sumOf(12), 12 * one);
}

TEST_F(SdlAudioTest, AnEndlessSoundFallsSilentWhenStoppedMutedOrDestroyed) {
    using Source = std::unique_ptr<AudioSource>;
    // Ways to end a looping sound. The third starts the same clip without looping, which must
    // replace the endless one.
    const std::function<void(SdlAudio&, Source&)> endings[] = {
        [](SdlAudio&, Source& source) { source->stop(); },
        [](SdlAudio&, Source& source) { source->setVolume(0); },
        [](SdlAudio&, Source& source) { source->play(kEffect, false); },
        [](SdlAudio&, Source& source) { source.reset(); },
        [](SdlAudio& audio, Source&) { audio.setListenerVolume(0); },
        [](SdlAudio& audio, Source&) { audio.setPaused(true); },
    };
    for (const auto make : {&SdlAudio::musicSource, &SdlAudio::effectSource})
        for (const auto& end : endings)
            EXPECT_NO_THROW(record([&](SdlAudio& audio) {
                Source source = (audio.*make)();
                source->play(kEffect, true);
                // Twice the clip's length can be reached just by looping, so the sound is known to
                // be endless before it is ended.
                hear(2 * lengthOf(kEffect));
                end(audio, source);
                // Throws if the sound goes on, which is what EXPECT_NO_THROW catches.
                hearSilenceFall();
            })) << "ending "
                << &end - endings;
}

TEST_F(SdlAudioTest, ATuneLoopsWithoutAGapAndGoesOnAfterAPauseWhereItWas) {
    const std::size_t length = lengthOf(kTune);
    const Samples looped = record([&](SdlAudio& audio) {
        const auto music = audio.musicSource();
        music->play(kTune, true);
        hear(length + kSecond);
    });
    // The second that follows one full length must equal the opening second, sample for sample;
    // even one extra silent frame would shift it.
    EXPECT_TRUE(
        std::ranges::equal(std::span(looped).first(kSecond), std::span(looped).subspan(length, kSecond)));

    const Samples interrupted = withoutSilence(record([&](SdlAudio& audio) {
        const auto music = audio.musicSource();
        music->play(kTune, true);
        hear(kSecond);
        audio.setPaused(true);
        // Played during the pause, this must not be mixed into the tune: the comparison at the end
        // would find it.
        music->playOneShot(kEffect);
        hearSilenceFall();
        hearSoundReturnAfter([&] { audio.setPaused(false); });
    }));
    // How much silence the pause adds is not known, so zeros are removed from both sides. What is
    // left must run on as if there had been no pause.
    const Samples whole = withoutSilence(looped);
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + std::min(whole.size(), interrupted.size()),
                           interrupted.begin()));
}

TEST_F(SdlAudioTest, LeavesTheSignalsThatQuitTheGameAlone) {
    const auto handlerOf = [](int signal) {
        // With no new action given, sigaction just reports the current one.
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    const auto before = std::pair(handlerOf(SIGTERM), handlerOf(SIGINT));
    record([&](SdlAudio& audio) {
        const auto source = audio.effectSource();
        source->playOneShot(kEffect);
        // Waits for the first sample that sounds, so the handlers are compared while the audio is
        // really running.
        hear(1);
        EXPECT_EQ(std::pair(handlerOf(SIGTERM), handlerOf(SIGINT)), before);
    });
}

TEST_F(SdlAudioTest, WithoutADeviceNothingIsPrintedAndAnUnknownClipStillThrows) {
    // Replaces the disk driver with one that finds no device. No mix file is written, and record()
    // returns no samples.
    environment.set("SDL_AUDIODRIVER", "alsa");
    environment.set("AUDIODEV", "no-such-card");
    testing::internal::CaptureStderr();
    record([](SdlAudio& audio) {
        for (const auto& source : {audio.musicSource(), audio.effectSource()}) {
            source->play(kEffect, true);
            // Clips are looked up even when nothing can be heard, so a wrong name shows on a
            // machine without sound too.
            EXPECT_THROW(source->play("music/unwritten", true), std::runtime_error);
            EXPECT_THROW(source->playOneShot("effects/unwritten"), std::runtime_error);
        }
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace morqi
