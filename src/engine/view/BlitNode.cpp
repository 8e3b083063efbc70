/*
 * Paints one image through the QPainter of Qt's software renderer. render() copies the pixels
 * unscaled when the image matches its size on screen and the device pixel ratio is 1, and
 * otherwise scales it in bands of rows. Both ways repaint only the dirty region and settle whether
 * the image must be mirrored.
 */
#include "engine/view/BlitNode.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace morqi::view {
namespace {

/// Qt shares out a fill of more rows than this among its threads.
constexpr int kRowsAtATime = 80;

// A negative m11 is let through, since copy() can mirror left to right; a picture that is rotated
// or upside down has to be resampled.
bool fitsExactly(const QTransform& toWindow, QSizeF shown, QSize pixels) {
    constexpr qreal kUnnoticed = 0.5;
    return !toWindow.isRotating() && toWindow.m22() > 0 &&
           std::abs(shown.width() - pixels.width()) < kUnnoticed &&
           std::abs(shown.height() - pixels.height()) < kUnnoticed;
}

} // namespace

void BlitNode::show(QImage picture, QRectF where, bool isFlipped) {
    image = std::move(picture);
    mirrored = {};
    flipped = isFlipped;
    area = where;
    markDirty(DirtyMaterial);
}

void BlitNode::clear() {
    image = {};
    mirrored = {};
}

void BlitNode::render(const RenderState* state) {
    auto& painter = *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    const QTransform toWindow = matrix()->toTransform();
    const QRectF shown = toWindow.mapRect(area);
    painter.setOpacity(inheritedOpacity());
    painter.resetTransform();
    if (window.effectiveDevicePixelRatio() == 1 && fitsExactly(toWindow, shown.size(), image.size()))
        copy(painter, *state->clipRegion(), shown.topLeft().toPoint(), toWindow.m11() < 0);
    else
        resample(painter, *state->clipRegion(), toWindow);
}

void BlitNode::copy(QPainter& painter, const QRegion& dirty, QPoint corner, bool mirror) {
    // The stored image serves when the wanted mirroring equals the one it already has. Otherwise
    // its mirror image is made once and kept until show() or clear() drops it.
    if (mirror != flipped && mirrored.isNull())
        mirrored = image.mirrored(true, false);
    const QImage& shown = mirror != flipped ? mirrored : image;
    painter.setClipping(false);
    // With the corner at (100, 50) and a dirty part of 30 by 30 at (90, 40), a 64 by 64 image
    // gives a source of 20 by 20 at (0, 0), drawn at (100, 50).
    for (const QRect& part : dirty)
        if (const QRect source = part.translated(-corner) & shown.rect(); !source.isEmpty())
            painter.drawImage(corner + source.topLeft(), shown, source);
}

void BlitNode::resample(QPainter& painter, const QRegion& dirty, const QTransform& toWindow) const {
    const int rows = static_cast<int>(kRowsAtATime / window.effectiveDevicePixelRatio());
    const QRect bounds = dirty.boundingRect();
    // A flipped picture is turned back about the middle of its area.
    const QTransform unflip =
        flipped ? QTransform(-1, 0, 0, 1, area.left() + area.right(), 0) * toWindow : toWindow;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
        // The dirty region is in window coordinates, so the clip is set before the item's
        // transform.
        painter.resetTransform();
        painter.setClipRegion(dirty & QRect(bounds.left(), top, bounds.width(), rows));
        painter.setTransform(unflip);
        painter.drawImage(area, image);
    }
}

} // namespace morqi::view
