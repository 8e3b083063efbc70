#pragma once
// All of the game's sound: one tune at a time, effects, the shrimp's own sound, and loops.

#include "game/core/GameComponent.h"
#include "platform/Audio.h"

namespace morqi {

/// The values are the clips' ids in assets/data/sounds.json.
enum class Music { Normal = 0, Battle = 1, Fever = 3, Chill = 4 };

enum class Effect {
    Rebirth = 0,
    Birth = 1,
    ShrimpArrives = 2,
    StrangeFood = 4,
    SpineThrown = 5,
    SpineHits = 6,
    EnemyRetreats = 7,
    CrabsEaten = 8,
    VolumeTest = 13,
    Meow = 22,
    LobsterShow = 24,
    GreatSpine = 26,
    EnemyAppears = 27,
    Camera = 28,
    Refused = 32,
    GardenEels = 33,
};

enum class SoundLoop {
    Lullaby = 2,
    Footsteps = 5,
    GiftTune = 6,
    LittleBells = 7,
    HandDrum = 8,
    GoldGlitter = 9,
    FestivalFlute = 10,
};

/// A sound that loops for as long as it is shown. Showing it again does not restart it.
class SoundObject {
public:
    SoundObject(Audio& audio, std::string clip) : clip(std::move(clip)), source(audio.effectSource()) {}

    void show() { setShown(true); }
    void hide() { setShown(false); }
    void setShown(bool wanted);
    bool isShown() const { return shown; }

private:
    friend class AudioManager;

    std::string clip;
    std::unique_ptr<AudioSource> source;
    bool shown = false;
};

class AudioManager : public GameComponent {
public:
    AudioManager(Scene& scene, const Services& services);

    void StartMethod_AudioManager();

    // The two sliders of the settings. "Main" is the music and "SE" the sound effects.
    void setMainVolume();
    /// Plays a test sound, so that the player hears the new volume.
    void setSEVolume();
    /// Puts both sliders at the current volumes and applies them.
    void setVolumeParameter();

    // Playing.
    void playSE(Effect clipID);
    /// An ill creature has its own music in place of the normal tune. A tune that is playing plays on.
    void changeBGM(Music clipID);
    void SetSEAudioObj(SoundLoop clipID, bool isActive);

    // The shrimp ("ebi").
    /// Chooses the sound of a kind of shrimp without starting it.
    void changeEbiBGM(int clipID);
    void PlayEbiAudioSource();

    SoundObject ebiAudio{services.audio, tables.sounds.ebiClipList.at(0)}; ///< the shrimp at work
    SoundObject ebiBackAudio{services.audio, "loops/shrimp-leaving"};
    SoundObject BabySitterAudio{services.audio, "loops/babysitter-stay"};

private:
    void applyEffectsVolume();
    /// Plays the music at `mainVolumeValue`, and keeps it.
    void applyMainVolume();

    Slider mainVolumeSlider{scene, "mainVolumeSlider"};
    Slider subVolumeSlider{scene, "subVolumeSlider"};
    float mainVolumeValue = 0;
    float subVolumeValue = 0;

    std::unique_ptr<AudioSource> bgmAudioSource = services.audio.musicSource();
    std::unique_ptr<AudioSource> SEAudioSource = services.audio.effectSource();
    std::map<SoundLoop, SoundObject> SEAudioObjectList;
    std::string currentTune;
};

} // namespace morqi
