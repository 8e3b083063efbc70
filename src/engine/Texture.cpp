/*
 * Turns a window or a sprite into an opaque bitmap and encodes it as JPEG or PNG bytes. For a
 * sprite, photograph() instantiates the studio's blueprint in a temporary window, and paint()
 * walks its items into a white image. A failed encoding throws, and so does an item with contents
 * that cannot be painted by hand.
 */
#include "engine/Texture.h"

#include "engine/Scene.h"
#include "engine/view/Picture.h"

#include <QBuffer>
#include <QPainter>
#include <QQuickWindow>
#include <QScopeGuard>

namespace morqi {
namespace {

std::string encoded(const QImage& image, const char* format, int quality) {
    QBuffer file;
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, quality))
        throw std::runtime_error(std::string("a picture cannot be encoded as ") + format);
    return file.data().toStdString();
}

/// Qt cannot render a second, hidden window on a graphics card while the game's own is open. So the studio
/// paints its pictures by hand.
void paint(QQuickItem& item, QPainter& painter, qreal opacity) {
    if (!item.isVisible())
        return;
    // No frame is ever drawn in the hidden window, so pending layout has to be done here.
    item.ensurePolished();
    // Opacity multiplies down the tree: a child at 0.5 in a parent at 0.5 is painted at 0.25.
    opacity *= item.opacity();
    if (auto* picture = qobject_cast<view::Picture*>(&item)) {
        painter.setTransform(item.itemTransform(nullptr, nullptr));
        painter.setOpacity(opacity);
        picture->paintWith(painter);
    } else if (item.flags().testFlag(QQuickItem::ItemHasContents)) {
        throw std::runtime_error(std::string("a studio cannot paint a ") + item.metaObject()->className());
    }
    QList<QQuickItem*> children = item.childItems();
    // Stable, so that siblings of equal z keep their order and later ones cover earlier ones.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        paint(*child, painter, opacity);
}

} // namespace

Texture::Texture(const QImage& image)
    : pixels(std::make_shared<QImage>(image.convertToFormat(QImage::Format_RGB32))) {}

Texture Texture::ofScreen(const Scene& scene) {
    return Texture(scene.root().window()->grabWindow());
}

std::string Texture::jpeg(int quality) const {
    return encoded(*pixels, "JPEG", quality);
}

std::string Texture::png() const {
    constexpr int kUsualCompression = -1;
    return encoded(*pixels, "PNG", kUsualCompression);
}

Texture Studio::photograph(std::string_view sprite) const {
    // In a window of its own, nothing hides the sitter and nothing scales it.
    QQuickWindow neverShown;
    const Image sitter(instantiate(*this));
    // Declared after the window and the sitter, so it runs before either goes out of scope, even
    // when painting throws.
    const auto dismissal = qScopeGuard([&] { sitter.destroy(); });
    sitter.item().setParentItem(neverShown.contentItem());
    sitter.setSprite(sprite);

    QImage image(sitter.item().size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(sitter.item(), painter, 1);
    // Painting must end before the Texture shares the image's pixels.
    painter.end();
    return Texture(image);
}

} // namespace morqi
