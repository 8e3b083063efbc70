#pragma once
// Pixels that leave the game as a picture file, and the two ways to come by them.

#include "engine/Handles.h"

class QImage;

namespace morqi {

/// Opaque pixels. They never change, so a copy is cheap.
class Texture {
public:
    explicit Texture(const QImage& image);

    /// The whole window as it is now, at its size in pixels.
    static Texture ofScreen(const Scene& scene);

    /// The content of a file. `quality` is 0 to 100.
    std::string jpeg(int quality) const;
    std::string png() const;

private:
    std::shared_ptr<const QImage> pixels;
};

/// Takes pictures out of sight, whatever the window's size. Its `property Component blueprint` is an image
/// made of `Picture`s, whose size is that of the texture.
class Studio : public TypedObject<Studio> {
public:
    using TypedObject::TypedObject;

    Texture photograph(std::string_view sprite) const;

private:
    friend TypedObject;
    static void check(const SceneObject& object) { object.expect("studio", {"blueprint"}); }
};

} // namespace morqi
