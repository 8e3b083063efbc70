#include "game/core/AudioManager.h"

#include "game/core/DebugScript.h"

#include <algorithm>
#include <cmath>

namespace morqi {
namespace {

/// The sliders count in tenths of the full volume.
constexpr float kFullVolume = 10;

float onTheSlider(float saved) {
    return std::isfinite(saved) ? std::clamp(saved, 0.0f, kFullVolume) : kFullVolume;
}

Music everydayMusic(int isHeat) {
    return isHeat == 1 ? Music::Fever : isHeat == 2 ? Music::Chill : Music::Normal;
}

} // namespace

void SoundObject::setShown(bool wanted) {
    if (std::exchange(shown, wanted) == wanted)
        return;
    if (wanted)
        source->play(clip, true);
    else
        source->stop();
}

AudioManager::AudioManager(Scene& scene, const Services& services) : GameComponent(scene, services) {
    for (const auto& [id, clip] : tables.sounds.SEAudioObjectList)
        SEAudioObjectList.try_emplace(static_cast<SoundLoop>(id), services.audio, clip);
    // Other components start before this one. What they play stays silent until the volumes are known.
    bgmAudioSource->setVolume(0);
    applyEffectsVolume();
}

void AudioManager::StartMethod_AudioManager() {
    mainVolumeValue = onTheSlider(store.get(key::mainVolumeSlider));
    subVolumeValue = onTheSlider(store.get(key::subVolumeSlider));
    // The settings page is built after the tank is first shown, and its slider then shows the volume of that
    // moment. Read back from the slider, the volume would be the same: it is already in the slider's range.
    mainVolumeSlider.whenBuilt([this](const SceneObject&) { mainVolumeSlider.setValue(mainVolumeValue); });
    applyMainVolume();
    applyEffectsVolume();
}

void AudioManager::setMainVolume() {
    mainVolumeValue = mainVolumeSlider.value();
    applyMainVolume();
}

void AudioManager::applyMainVolume() {
    bgmAudioSource->setVolume(mainVolumeValue / kFullVolume);
    store.save(key::mainVolumeSlider, mainVolumeValue);
}

void AudioManager::setSEVolume() {
    subVolumeValue = subVolumeSlider.value();
    applyEffectsVolume();
    store.save(key::subVolumeSlider, subVolumeValue);
    playSE(Effect::VolumeTest);
}

void AudioManager::setVolumeParameter() {
    mainVolumeSlider.setValue(mainVolumeValue);
    subVolumeSlider.setValue(subVolumeValue);
    setMainVolume();
    setSEVolume();
}

void AudioManager::playSE(Effect clipID) {
    const std::string& clip = tables.sounds.seClipList.at(static_cast<int>(clipID));
    DebugScript::DebugLog("効果音再生：" + clip);
    SEAudioSource->playOneShot(clip);
}

void AudioManager::changeBGM(Music clipID) {
    const Music music = clipID == Music::Normal ? everydayMusic(store.get(key::isHeat)) : clipID;
    const std::string& clip = tables.sounds.clipList.at(static_cast<int>(music));
    if (std::exchange(currentTune, clip) == clip)
        return;
    DebugScript::DebugLog("BGM再生：" + clip);
    bgmAudioSource->play(clip, true);
}

void AudioManager::SetSEAudioObj(SoundLoop clipID, bool isActive) {
    SEAudioObjectList.at(clipID).setShown(isActive);
}

void AudioManager::changeEbiBGM(int clipID) {
    ebiAudio.clip = tables.sounds.ebiClipList.at(clipID);
}

void AudioManager::PlayEbiAudioSource() {
    // With no shrimp at work nothing would ever stop a loop.
    ebiAudio.source->play(ebiAudio.clip, ebiAudio.isShown());
}

void AudioManager::applyEffectsVolume() {
    const float volume = subVolumeValue / kFullVolume;
    SEAudioSource->setVolume(volume);
    for (SoundObject* sound : {&ebiAudio, &ebiBackAudio, &BabySitterAudio})
        sound->source->setVolume(volume);
    for (auto& [id, loop] : SEAudioObjectList)
        loop.source->setVolume(volume);
}

} // namespace morqi
