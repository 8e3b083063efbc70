#include "engine/Texture.h"

#include "engine/Scene.h"

#include <QBuffer>
#include <QQuickItem>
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
    QQuickWindow neverShown;
    const Image sitter(instantiate(*this));
    const auto dismissal = qScopeGuard([&] { sitter.destroy(); });
    QQuickItem& picture = sitter.item();
    picture.setParentItem(neverShown.contentItem());
    sitter.setSprite(sprite);

    // The window counts in points, of which a dense screen makes several pixels each.
    const qreal density = neverShown.effectiveDevicePixelRatio();
    picture.setTransformOrigin(QQuickItem::TopLeft);
    picture.setScale(1 / density);
    neverShown.resize((picture.size() / density).toSize());
    return Texture(neverShown.grabWindow());
}

} // namespace morqi
