#pragma once
// Turns the vector art into pixels, and bends pixels.

#include <QImage>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace morqi::view {

/// The part of a drawing that is not transparent.
struct Raster {
    QImage image;
    QPoint origin; ///< of the image in the drawing's frame, in pixels
};

/// Draws "folder/name" or "folder/name#group" of assets/art with its frame stretched to `frame` pixels.
/// Throws when there is no such drawing. Several threads may call it at once.
Raster rasterise(const QString& art, const QVariantMap& recolor, QSizeF frame);

/// Where a group lies in its drawing's frame, if the drawing has it. Throws when there is no such drawing.
std::optional<QRectF> boundsOfGroup(const QString& file, const QString& group);

/// Memory for pixels that are drawn anew in every frame, kept from one frame to the next.
class Scratch {
public:
    /// An image of that size on the memory, which lives on for as long as any image on it does. The memory is
    /// written over only once no image that it gave out lives any more, and grows when it is too small.
    QImage image(QSize size, QImage::Format format);

private:
    std::shared_ptr<std::vector<QRgb>> memory;
};

/// Slides every column (for a horizontal axis) or row sideways by its own number of pixels. `mirrored`
/// turns the columns of a horizontal shear round as well, for a picture that is shown mirrored, which
/// costs nothing more than the shear. The result is drawn on `scratch`, if there is one.
Raster shear(const Raster& source, Qt::Orientation axis, std::span<const float> shifts, bool mirrored = false,
             Scratch* scratch = nullptr);

} // namespace morqi::view
