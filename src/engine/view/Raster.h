#pragma once
// Turns the vector art into pixels, and bends pixels.

#include <QImage>
#include <QVariantMap>

#include <optional>
#include <span>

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

/// Slides every column (for a horizontal axis) or row sideways by its own number of pixels. `mirrored`
/// turns the columns of a horizontal shear round as well, for a picture that is shown mirrored, which
/// costs nothing more than the shear.
Raster shear(const Raster& source, Qt::Orientation axis, std::span<const float> shifts,
             bool mirrored = false);

} // namespace morqi::view
