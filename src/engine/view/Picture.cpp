/*
 * Draws a picture's SVG to pixels at the scale at which it appears in the window, keeps them until
 * its art, colours, size, visibility or scale calls for new ones, and bends them along a wave for
 * display. Discarding a raster puts a visible picture in `waiting`; the first one painted after
 * that rasterises all that need it in its window, on pooled threads, and moves them to
 * `rasterised`. Work begun by `rasteriseAhead` is taken over there if its inputs still match. A
 * raster scale of 0 marks a picture without a raster, so the scale and these sets have to change
 * together.
 */
#include "engine/view/Picture.h"

#include "engine/view/BlitNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSemaphore>
#include <QThreadPool>

#include <cmath>
#include <ranges>
#include <unordered_set>

namespace morqi::view {
namespace {

constexpr qreal kLargestSide = 4096;
// Keeps the scale of a picture shrunk to nothing above 0, which would mean that it has no raster
// and would be divided by.
constexpr qreal kSmallestScale = 0.02;
/// A breathing body is not worth drawing again; a grown one is.
constexpr qreal kToleratedStretch = 1.04;
/// Beyond this a picture looks blurred even while it moves.
constexpr qreal kToleratedStretchInMotion = 1.5;

std::unordered_set<Picture*> rasterised;
std::unordered_set<Picture*> waiting; ///< visible, and without a raster
// Pictures whose `ahead` was set since the last call of `rasteriseWaiting`, which empties this.
std::unordered_set<Picture*> withAhead;

/// The drawings of `byDrawing`, largest first, so that the small ones fill in round the large ones rather
/// than hold them up. `pixelsOf` tells how many pixels a layer has.
template <class Map, class Pixels>
auto largestFirst(Map& byDrawing, const Pixels& pixelsOf) {
    // Holds pointers into the map rather than copies, so the map has to outlive the list that is
    // returned.
    std::vector<std::pair<qreal, decltype(&byDrawing.begin()->second)>> bySize;
    for (auto& layers : byDrawing | std::views::values) {
        qreal pixels = 0;
        for (const auto& layer : layers)
            pixels += pixelsOf(*layer);
        bySize.emplace_back(pixels, &layers);
    }
    std::ranges::sort(bySize, std::greater{}, [](const auto& entry) { return entry.first; });
    std::vector<decltype(&byDrawing.begin()->second)> drawings;
    std::ranges::copy(bySize | std::views::values, std::back_inserter(drawings));
    return drawings;
}

} // namespace

// Shared by a picture and the job that draws for it, so either may let go first. The job writes
// `raster` and `failure` before it releases `done`, and the picture reads them only after
// acquiring it.
struct Picture::Ahead {
    QString art;
    QVariantMap recolor;
    QSizeF frame;
    qreal scale = 0;
    Raster raster;
    std::string failure;
    QSemaphore done;
};

Picture::Picture(QQuickItem* parent) : Node(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::artChanged, this, &Picture::discardRaster);
    connect(this, &Picture::recolorChanged, this, &Picture::discardRaster);
}

Picture::~Picture() {
    rasterised.erase(this);
    waiting.erase(this);
    withAhead.erase(this);
}

void Picture::setWave(Wave* wave) {
    if (bend == wave)
        return;
    if (bend)
        bend->disconnect(this);
    bend = wave;
    if (bend)
        connect(bend, &Wave::changed, this, [this] {
            if (isBent())
                update();
        });
    update();
    emit waveChanged();
}

void Picture::sharpenAll() {
    // Gathered first, because discarding a raster erases it from the set that is being walked.
    std::vector<Picture*> blurred;
    for (Picture* picture : rasterised) {
        const qreal scale = picture->shownScale();
        // At rest means at the same scale as in the last call. A raster made at 1 and now shown at
        // 1.1 is kept while the scale still changes, as 1.1 is below 1.5, and is discarded at the
        // next call if the scale has stayed, as 1.1 is above 1.04. A shrinking picture waits until
        // it rests.
        const qreal stretch = scale / picture->rasterScale;
        const bool atRest = scale == std::exchange(picture->lastSeenScale, scale);
        if (atRest ? std::max(stretch, 1 / stretch) > kToleratedStretch : stretch > kToleratedStretchInMotion)
            blurred.push_back(picture);
    }
    for (Picture* picture : blurred)
        picture->discardRaster();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        discardRaster();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        discardRaster();
}

// Leaves `ahead` alone, so that work already begun can still be taken if it matches what the next
// frame needs.
void Picture::discardRaster() {
    raster = {};
    bentPixels = {};
    rasterScale = 0;
    rasterised.erase(this);
    if (isVisible())
        waiting.insert(this);
    else
        waiting.erase(this);
    update();
}

// The longer of the two transformed axes counts, and measuring its length keeps rotation out of
// it. Scaled by 2 and 3 on a display with 2 device pixels to a unit, a picture gets 6, unless that
// makes its longer side exceed 4096 pixels: one 1000 wide stops at 4.096.
qreal Picture::shownScale() const {
    if (!window())
        return 1;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const qreal scale =
        std::max(std::hypot(toWindow.m11(), toWindow.m12()), std::hypot(toWindow.m21(), toWindow.m22()));
    return std::min(std::max(scale * window()->effectiveDevicePixelRatio(), kSmallestScale),
                    kLargestSide / std::max(width(), height()));
}

bool Picture::needsRaster() const {
    return rasterScale == 0 && isVisible() && !art.isEmpty() && !size().isEmpty();
}

void Picture::rasteriseAhead(const QQuickWindow& window) {
    std::map<QString, std::vector<std::shared_ptr<Ahead>>> byDrawing;
    for (Picture* picture : waiting)
        if (picture->window() == &window && picture->needsRaster() && !picture->hasAheadForNow()) {
            const qreal scale = picture->shownScale();
            picture->ahead = std::make_shared<Ahead>();
            picture->ahead->art = picture->art;
            picture->ahead->recolor = picture->recolor;
            picture->ahead->frame = picture->size() * scale;
            picture->ahead->scale = scale;
            withAhead.insert(picture);
            // Grouped by the part before '#', so "fish#fin" and "fish#tail" go to one job, which
            // can use the same parsed drawing for both.
            byDrawing[picture->art.section('#', 0, 0)].push_back(picture->ahead);
        }
    const auto pixelsOf = [](const Ahead& layer) { return layer.frame.width() * layer.frame.height(); };
    // The job may outlast this call and its map, so it takes the list of layers with it.
    for (auto* drawing : largestFirst(byDrawing, pixelsOf))
        QThreadPool::globalInstance()->start([layers = std::move(*drawing)] {
            for (const auto& layer : layers) {
                try {
                    layer->raster = rasterise(layer->art, layer->recolor, layer->frame);
                } catch (const std::exception& error) {
                    layer->failure = error.what();
                }
                // Released after a caught failure too, or `takeAhead` would wait for this layer
                // for ever.
                layer->done.release();
            }
        });
}

// The frame depends on the scale, so a picture that has been scaled since the work began is drawn
// afresh.
bool Picture::hasAheadForNow() const {
    return ahead && ahead->art == art && ahead->recolor == recolor && ahead->frame == size() * shownScale();
}

void Picture::rasteriseWaiting(const QQuickWindow& window) {
    // The layers of one drawing stay together, so that it is parsed once.
    std::map<QString, std::vector<Picture*>> byDrawing;
    // Sorted into lists before any is taken up, since both ways of doing that erase from
    // `waiting`.
    std::vector<Picture*> fromAhead;
    for (Picture* picture : waiting)
        if (picture->window() == &window && picture->needsRaster()) {
            if (picture->hasAheadForNow())
                fromAhead.push_back(picture);
            else
                byDrawing[picture->art.section('#', 0, 0)].push_back(picture);
        }
    // The scale has to be set before the jobs start, because they and the sorting by size read it.
    // It stays set if the drawing fails, so a broken drawing is not tried again in every frame.
    for (Picture* picture : byDrawing | std::views::values | std::views::join) {
        picture->rasterScale = picture->lastSeenScale = picture->shownScale();
        waiting.erase(picture);
        rasterised.insert(picture);
    }
    for (Picture* picture : fromAhead)
        picture->takeAhead();
    // What was rasterised ahead for art that has changed since is of no more use.
    for (Picture* picture : std::exchange(withAhead, {}))
        picture->ahead.reset();
    rasteriseSideBySide(byDrawing);
}

// Each layer releases `done` once, so it can be taken only once. The scale comes from the early
// work, as that is what its pixels were drawn at.
void Picture::takeAhead() {
    Ahead& early = *ahead;
    early.done.acquire();
    raster = std::move(early.raster);
    rasterScale = lastSeenScale = early.scale;
    waiting.erase(this);
    rasterised.insert(this);
    if (!early.failure.empty())
        qWarning("Picture: %s", early.failure.c_str());
}

// Returns only when every drawing is done. The jobs refer to the semaphore, the failures and the
// map of the caller, which that wait keeps alive.
void Picture::rasteriseSideBySide(const std::map<QString, std::vector<Picture*>>& byDrawing) {
    const auto pixelsOf = [](const Picture& layer) {
        return layer.width() * layer.height() * layer.rasterScale * layer.rasterScale;
    };
    // Qt's own pool, because on any other each fill would be shared out among threads once more.
    QThreadPool& painters = *QThreadPool::globalInstance();
    QSemaphore finished;
    // One slot for each drawing, all made beforehand, so that the jobs can write their messages
    // without a lock.
    std::vector<std::string> failures(byDrawing.size());
    auto failure = failures.begin();
    for (const std::vector<Picture*>* drawing : largestFirst(byDrawing, pixelsOf))
        painters.start([&layers = *drawing, &finished, &failure = *failure++] {
            const QSemaphoreReleaser done(finished);
            try {
                for (Picture* layer : layers)
                    layer->raster = rasterise(layer->art, layer->recolor, layer->size() * layer->rasterScale);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        });
    finished.acquire(static_cast<int>(byDrawing.size()));
    for (const std::string& message : failures)
        if (!message.empty())
            qWarning("Picture: %s", message.c_str());
}

bool Picture::isBent() const {
    if (!bend || raster.image.isNull())
        return false;
    // In the parent's coordinates, as in `bent`, and only where there is ink: at x 100 and a
    // raster scale of 2, an origin 40 pixels in puts the left edge at 120.
    const QRectF inked(position() + QPointF(raster.origin) / rasterScale,
                       QSizeF(raster.image.size()) / rasterScale);
    return bend->runsAlong() == Qt::Horizontal ? bend->reaches(inked.left(), inked.right())
                                               : bend->reaches(inked.top(), inked.bottom());
}

bool Picture::shownMirrored() const {
    return window() && itemTransform(nullptr, nullptr).m11() < 0;
}

Raster Picture::inView() const {
    constexpr int kMargin = 2;
    const bool horizontal = bend->runsAlong() == Qt::Horizontal;
    const QRectF view = mapRectFromScene(QRectF(QPointF(), window()->size()));
    const QImage& whole = raster.image;
    const int length = horizontal ? whole.width() : whole.height();
    const int offset = horizontal ? raster.origin.x() : raster.origin.y();
    const qreal low = (horizontal ? view.left() : view.top()) * rasterScale - offset;
    const qreal high = (horizontal ? view.right() : view.bottom()) * rasterScale - offset;
    const int first = std::clamp(static_cast<int>(std::floor(low)) - kMargin, 0, length - 1);
    const int end = std::clamp(static_cast<int>(std::ceil(high)) + kMargin, first + 1, length);
    if (first == 0 && end == length)
        return raster;
    const QPoint corner = horizontal ? QPoint(first, 0) : QPoint(0, first);
    // The lines are read where they are, without a copy.
    const QImage part(whole.constBits() + corner.y() * whole.bytesPerLine() +
                          corner.x() * static_cast<qsizetype>(sizeof(QRgb)),
                      horizontal ? end - first : whole.width(), horizontal ? whole.height() : end - first,
                      whole.bytesPerLine(), whole.format());
    // The origin moves with the cut, so the part is bent and shown where it lay in the whole. It
    // borrows the pixels of `raster`, which has to outlive it.
    return {part, raster.origin + corner};
}

Raster Picture::bent(const Raster& source, bool mirrored, Scratch* scratch) const {
    const bool horizontal = bend->runsAlong() == Qt::Horizontal;
    const qreal start = horizontal ? x() : y();
    int line = horizontal ? source.origin.x() : source.origin.y();
    std::vector<float> shifts(horizontal ? source.image.width() : source.image.height());
    for (float& shift : shifts) {
        // Taken at the middle of each line, and turned from units into pixels. At x 100, with an
        // origin of 40 and a scale of 2, the first line asks for the shift at 120.25, and a shift
        // of 3 there becomes 6 pixels.
        const qreal pixels = bend->shiftAt(start + (line++ + 0.5) / rasterScale) * rasterScale;
        // The sheared image grows by the spread of the shifts, so this bounds its size.
        shift = static_cast<float>(qBound(-kLargestSide, pixels, kLargestSide));
    }
    return shear(source, bend->runsAlong(), shifts, mirrored, scratch);
}

// Bends the whole raster, not just what the window shows, and into memory of its own, so
// `bentPixels` stays with the scene's node.
void Picture::paintWith(QPainter& painter) {
    if (needsRaster())
        rasteriseWaiting(*window());
    if (raster.image.isNull())
        return;
    const Raster shown = isBent() ? bent(raster) : raster;
    painter.drawImage(QRectF(QPointF(shown.origin) / rasterScale, QSizeF(shown.image.size()) / rasterScale),
                      shown.image);
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (needsRaster())
        rasteriseWaiting(*window());
    // When an item returns no node, Qt leaves it to the item to delete the old one.
    if (raster.image.isNull()) {
        delete old;
        return nullptr;
    }

    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // A bent fish that swims the other way is mirrored as it is bent, rather than once more in every frame.
    const bool isBentNow = isBent();
    const bool flipped = software && isBentNow && bend->runsAlong() == Qt::Horizontal && shownMirrored();
    // The casts of `old` here and below rely on the window keeping the graphics API with which the
    // node was made.
    auto* const blit = software ? old ? static_cast<BlitNode*>(old) : new BlitNode(*window()) : nullptr;
    // The bend of the last frame is let go first, so that this one is drawn in the same memory.
    if (blit)
        blit->clear();
    // Gives the memory back once the picture is straight; an image still made on it holds a share
    // of its own.
    if (!isBentNow)
        bentPixels = {};
    const Raster shown = isBentNow ? bent(inView(), flipped, &bentPixels) : raster;
    const QRectF area(QPointF(shown.origin) / rasterScale, QSizeF(shown.image.size()) / rasterScale);
    if (blit) {
        blit->show(shown.image, area, flipped);
        return blit;
    }
    auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(shown.image, QQuickWindow::TextureHasAlphaChannel));
    // The node then deletes its texture, of which a bent picture needs a new one each time it is
    // repainted.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(shown.image.rect());
    node->setRect(area);
    return node;
}

} // namespace morqi::view
