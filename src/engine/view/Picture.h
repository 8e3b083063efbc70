#pragma once
// A drawing in the scene.

#include "engine/view/Node.h"
#include "engine/view/Raster.h"
#include "engine/view/Wave.h"

#include <QPointer>

#include <map>
#include <memory>
#include <vector>

namespace morqi::view {

/// Shows an SVG, rasterised when it is first seen and at the size it is seen, and optionally bent.
class Picture : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString art MEMBER art NOTIFY artChanged)
    Q_PROPERTY(QVariantMap recolor MEMBER recolor NOTIFY recolorChanged)
    Q_PROPERTY(morqi::view::Wave* wave READ wave WRITE setWave NOTIFY waveChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    Wave* wave() const { return bend; }
    void setWave(Wave* wave);

    /// No item hears of its ancestors being scaled, so the stage asks now and then: pictures that have
    /// come to rest at another size are rasterised again.
    static void sharpenAll();

    /// Starts rasterising, on other threads, what the next frame will need and has not begun yet, while the
    /// scene gets ready: a newly built scene, or pictures that the rules have just shown or changed. The
    /// frame takes what still fits and rasterises the rest.
    static void rasteriseAhead(const QQuickWindow& window);

    /// Paints it in its own coordinates, without the window's renderer.
    void paintWith(QPainter& painter);

signals:
    void artChanged();
    void recolorChanged();
    void waveChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void discardRaster();
    bool needsRaster() const;
    /// Rasterises all that the coming frame needs, side by side on Qt's pooled threads.
    static void rasteriseWaiting(const QQuickWindow& window);
    /// Each drawing on a thread of its own, its layers one after another.
    static void rasteriseSideBySide(const std::map<QString, std::vector<Picture*>>& byDrawing);
    /// Whether a raster was started ahead for its art, colours and size as they are now.
    bool hasAheadForNow() const;
    /// Takes the raster that was started ahead for it, waiting for it if need be.
    void takeAhead();
    qreal shownScale() const;
    bool isBent() const;
    bool shownMirrored() const;
    /// The lines of the raster along the bend that lie in the window, and a few more: only they are worth
    /// bending, and a grown fish is far wider than the window.
    Raster inView() const;
    Raster bent(const Raster& source, bool mirrored = false, Scratch* scratch = nullptr) const;

    struct Ahead;

    QString art;
    QVariantMap recolor;
    std::shared_ptr<Ahead> ahead; ///< a raster on its way, for the art, colours and size of that moment
    QPointer<Wave> bend;
    Raster raster;
    Scratch bentPixels;    ///< for the bent raster of each frame
    qreal rasterScale = 0; ///< device pixels to each of the item's; 0 while there is no raster
    qreal lastSeenScale = 0;
};

} // namespace morqi::view
