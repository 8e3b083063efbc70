/*
 * Turns downloaded or stored pictures into pixels, and pixels or files into sprite addresses. Both
 * decode and the file form of ToSprite pass through admit, which judges the head and the claimed
 * size before any pixel is decoded.
 */
#include "engine/Bitmap.h"

#include "engine/view/Raster.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>

#include <cstring>

namespace morqi {
namespace {

constexpr std::string_view kPngStart = "\x89PNG";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

/// Points the reader at the file, and judges its head. No other decoder ever sees a stranger's bytes.
bool admit(QImageReader& reader, QIODevice& file) {
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Peeking leaves the position at the start, so the reader still gets the whole file.
    const std::string head = file.peek(kPngStart.size()).toStdString();
    if (!head.starts_with(kPngStart) && !head.starts_with(kJpegStart))
        return false;
    reader.setDevice(&file);
    // With detection off, Qt uses the format named below and does not try its other plugins.
    reader.setAutoDetectImageFormat(false);
    reader.setFormat(head.starts_with(kPngStart) ? "png" : "jpeg");
    const QSize size = reader.size();
    return !size.isEmpty() && std::max(size.width(), size.height()) <= Bitmap::kLongestSide;
}

/// The decoder would make up the missing part in grey.
bool isCutJpeg(const std::string& file) {
    // The search starts at the last scan, so the end mark of an embedded preview does not count. A
    // JPEG with no scan counts as cut too, since the search then starts at npos.
    return file.starts_with(kJpegStart) && file.find(kJpegEnd, file.rfind(kJpegScan)) == std::string::npos;
}

Bitmap toBitmap(QImage image) {
    // Four bytes a pixel leave no padding between rows, so one copy suffices: 3 by 2 pixels are 24
    // bytes.
    image.convertTo(QImage::Format_RGBA8888);
    Bitmap bitmap{image.width(), image.height()};
    bitmap.pixels.resize(image.sizeInBytes() / sizeof(Bitmap::Pixel));
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), image.constBits(), image.sizeInBytes());
    return bitmap;
}

} // namespace

std::optional<Bitmap> Bitmap::decode(const std::string& file) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(file));
    QImageReader reader;
    QImage image;
    if (isCutJpeg(file) || !admit(reader, buffer) || !reader.read(&image))
        return std::nullopt;
    return toBitmap(std::move(image));
}

Bitmap Bitmap::ofDrawing(std::string_view art, int width, int height) {
    const QSize size(width, height);
    const view::Raster inked = view::rasterise(QString::fromUtf8(art.data(), std::ssize(art)), {}, size);
    // The raster may begin off the drawing's corner: an origin of (-3, -2) makes the cut start at
    // (3, 2).
    return toBitmap(inked.image.copy(QRect(-inked.origin, size)));
}

std::string Bitmap::png() const {
    QBuffer file;
    // This QImage borrows the pixels, which must stay unchanged until save returns.
    QImage(reinterpret_cast<const uchar*>(pixels.data()), width, height, QImage::Format_RGBA8888)
        .save(&file, "png");
    return file.data().toStdString();
}

std::string Texture2DExt::ToSprite(const Bitmap& texture) {
    return "data:image/png;base64," + QByteArray::fromStdString(texture.png()).toBase64().toStdString();
}

std::optional<std::string> Texture2DExt::ToSprite(const std::filesystem::path& file) {
    // A file URL needs an absolute path.
    QFile source(absolute(file));
    if (QImageReader reader; !admit(reader, source))
        return std::nullopt;
    return QUrl::fromLocalFile(source.fileName()).toEncoded().toStdString();
}

} // namespace morqi
