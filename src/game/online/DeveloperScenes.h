#pragma once
// Three workbenches for pictures, reached from the debug panel.

#include "engine/Bitmap.h"
#include "game/core/GameComponent.h"

namespace morqi {

class AudioManager;

/// A page that is built when it is opened, from the blueprint of the object `name`, and destroyed when it
/// is left.
class DeveloperScene : public GameComponent {
public:
    void open();

protected:
    DeveloperScene(Scene& scene, const Services& services, std::string name)
        : GameComponent(scene, services), name(std::move(name)) {}

    SceneObject page;

private:
    /// What the scene does at its start.
    virtual Routine begin() = 0;
    Routine close();

    const std::string name;
};

/// Lays picture frames over an image.
class TextureBlendTest final : public DeveloperScene {
public:
    TextureBlendTest(Scene& scene, const Services& services)
        : DeveloperScene(scene, services, "TextureBlendTest") {}

    /// One pixel of a frame over one of the base.
    static Bitmap::Pixel blend(Bitmap::Pixel base, Bitmap::Pixel frame);

    void FilmingMorukisu() { start(Filming()); }

private:
    Routine begin() override;
    Routine Filming();
    /// Also writes the composite to the day's file.
    void GetSynthesisTexture2D(Bitmap base, std::string_view frame);

    Peer<AudioManager> _audioManager{scene};
    Bitmap returnValue1; ///< the last composite
};

/// Shows a downloaded picture.
class ImageTest final : public DeveloperScene {
public:
    ImageTest(Scene& scene, const Services& services) : DeveloperScene(scene, services, "ImageTest") {}

private:
    Routine begin() override;
};

/// Shows a picture from the data folder.
class SaveFile_Local final : public DeveloperScene {
public:
    SaveFile_Local(Scene& scene, const Services& services)
        : DeveloperScene(scene, services, "SaveFile_Local") {}

private:
    Routine begin() override;
};

} // namespace morqi
