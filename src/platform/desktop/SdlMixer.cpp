#include "platform/desktop/SdlMixer.h"

#include "platform/Assets.h"
#include "platform/desktop/OggLoop.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace morqi {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
/// 23 ms: short enough for a tap to sound at once.
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;
constexpr int kAllChannels = -1;

/// SDL brings some forty libraries with it. Linked, they would all load before the game's first frame, so
/// they are loaded here, on the sound thread. Null on a machine without them.
void* library() {
    static void* const handle = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY);
    return handle;
}

#define SDL(function) reinterpret_cast<decltype(&(function))>(::dlsym(library(), #function))

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a screenful of complaints. SDL may or may not have brought it in.
void silenceAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    if (void* setHandler = ::dlsym(library(), "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
}

SDL_RWops* streamOver(const std::string& bytes) {
    return SDL(SDL_RWFromConstMem)(bytes.data(), static_cast<int>(bytes.size()));
}

// The mixer streams nothing but its one tune. So a loop's channel plays silence, and an effect on that
// channel puts the sound in.
std::array<Uint8, sizeof(std::int16_t) * kSpeakers * kBufferFrames> silentBytes;
Mix_Chunk silence{.abuf = silentBytes.data(), .alen = silentBytes.size(), .volume = MIX_MAX_VOLUME};

void fillFromLoop(int, void* samples, int bytes, void* loop) {
    static_cast<OggLoop*>(loop)->fill({static_cast<std::int16_t*>(samples), bytes / sizeof(std::int16_t)});
}

void deleteLoop(int, void* loop) {
    delete static_cast<OggLoop*>(loop);
}

template <class Sound>
Sound* loaded(Sound* sound, const std::string& asset) {
    if (!sound)
        throw std::runtime_error("cannot decode " + asset + ": " + SDL(SDL_GetError)());
    return sound;
}

} // namespace

std::unique_ptr<SdlMixer> SdlMixer::open() {
    if (!library())
        return nullptr;
    // Left to itself SDL turns SIGTERM and SIGINT into events of its own, which nobody here reads.
    SDL(SDL_SetHint)(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL(SDL_SetHint)(SDL_HINT_APP_NAME, "MorQi");
    silenceAlsa();
    if (SDL(Mix_OpenAudioDevice)(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        SDL(SDL_Quit)();
        return nullptr;
    }
    return std::unique_ptr<SdlMixer>(new SdlMixer);
}

SdlMixer::SdlMixer() : tune(nullptr, SDL(Mix_FreeMusic)) {
    SDL(Mix_SetPostMix)([](void* mixer, Uint8*, int) { static_cast<SdlMixer*>(mixer)->doze(); }, this);
}

SdlMixer::~SdlMixer() {
    setDozing(false);
    tune.reset();
    effects.clear();
    SDL(Mix_CloseAudio)();
    SDL(Mix_Quit)();
    SDL(SDL_Quit)();
}

void SdlMixer::playTune(int source, const std::string& asset, bool loop) {
    tune.reset();
    tuneFile = assets::read(asset);
    tune.reset(loaded(SDL(Mix_LoadMUSType_RW)(streamOver(tuneFile), MUS_OGG, SDL_TRUE), asset));
    tuneSource = source;
    SDL(Mix_VolumeMusic)(level(source));
    SDL(Mix_PlayMusic)(tune.get(), loop ? kForever : 1);
    if (paused)
        SDL(Mix_PauseMusic)();
}

void SdlMixer::playEffect(int source, const std::string& asset, bool loop) {
    // Held back until the player returns, a short sound would no longer mean anything.
    if (paused && !loop)
        return;
    auto stream = loop ? std::make_unique<OggLoop>(asset, kSampleRate) : nullptr;
    Mix_Chunk* effect = loop ? &silence : decoded(asset);
    const int channel = freeChannel();
    channelSources.at(channel) = source;
    SDL(Mix_Volume)(channel, level(source));
    SDL(Mix_PlayChannel)(channel, effect, loop ? kForever : 0);
    if (stream)
        SDL(Mix_RegisterEffect)(channel, fillFromLoop, deleteLoop, stream.release());
    if (paused)
        SDL(Mix_Pause)(channel);
}

void SdlMixer::stop(int source) {
    if (source == tuneSource)
        tune.reset();
    for (int channel = 0; channel < std::ssize(channelSources); ++channel)
        if (channelSources[channel] == source)
            SDL(Mix_HaltChannel)(channel);
}

void SdlMixer::forget(int source) {
    stop(source);
    volumes.erase(source);
}

void SdlMixer::setVolume(int source, float volume) {
    volumes[source] = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void SdlMixer::setListenerVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.0F, 1.0F);
    applyVolumes();
}

void SdlMixer::setPaused(bool wanted) {
    paused = wanted;
    if (paused) {
        SDL(Mix_PauseMusic)();
        SDL(Mix_Pause)(kAllChannels);
    } else {
        SDL(Mix_ResumeMusic)();
        SDL(Mix_Resume)(kAllChannels);
    }
}

void SdlMixer::setDozing(bool wanted) {
    const std::scoped_lock lock(dozeLock);
    dozing = wanted && paused;
    woken.notify_all();
}

void SdlMixer::doze() {
    std::unique_lock lock(dozeLock);
    woken.wait_for(lock, std::chrono::milliseconds(250), [this] { return !dozing; });
}

Mix_Chunk* SdlMixer::decoded(const std::string& asset) {
    if (!effects.contains(asset)) {
        const std::string file = assets::read(asset);
        effects.try_emplace(asset, loaded(SDL(Mix_LoadWAV_RW)(streamOver(file), SDL_TRUE), asset),
                            SDL(Mix_FreeChunk));
    }
    return effects.at(asset).get();
}

/// Effects overlap freely, so there is always one more channel.
int SdlMixer::freeChannel() {
    const int count = static_cast<int>(channelSources.size());
    for (int channel = 0; channel < count; ++channel)
        if (!SDL(Mix_Playing)(channel))
            return channel;
    channelSources.push_back(0);
    SDL(Mix_AllocateChannels)(count + 1);
    return count;
}

int SdlMixer::level(int source) const {
    const auto entry = volumes.find(source);
    const float volume = entry == volumes.end() ? 1 : entry->second;
    return static_cast<int>(std::lround(volume * listenerVolume * MIX_MAX_VOLUME));
}

void SdlMixer::applyVolumes() const {
    SDL(Mix_VolumeMusic)(level(tuneSource));
    for (int channel = 0; channel < std::ssize(channelSources); ++channel)
        SDL(Mix_Volume)(channel, level(channelSources[channel]));
}

} // namespace morqi
