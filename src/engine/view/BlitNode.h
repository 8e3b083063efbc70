#pragma once
// How the software renderer paints a picture.

#include <QImage>
#include <QSGRenderNode>

class QQuickWindow;

namespace morqi::view {

/// Qt's own image node resamples every pixel of a scaled scene, even where a picture was rasterised to fit,
/// and hands each part of the work to other threads, which costs more than the work. This one copies what
/// fits, and stays on its thread.
class BlitNode : public QSGRenderNode {
public:
    explicit BlitNode(QQuickWindow& window) : window(window) {}

    /// `flipped` says that the picture has already been mirrored left to right.
    void show(QImage picture, QRectF where, bool flipped = false);
    /// Lets go of the picture until the next is shown.
    void clear();

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return area; }

private:
    void copy(QPainter& painter, const QRegion& dirty, QPoint corner, bool mirror);
    void resample(QPainter& painter, const QRegion& dirty, const QTransform& toWindow) const;

    QQuickWindow& window;
    QImage image;
    QImage mirrored; ///< of `image`, made when first needed
    bool flipped = false;
    QRectF area;
};

} // namespace morqi::view
