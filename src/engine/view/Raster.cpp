#include "engine/view/Raster.h"

#include "platform/Assets.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace morqi::view {
namespace {

constexpr int kParsedDrawingsKept = 8;
constexpr qsizetype kRasterBytesKept = 3 << 20;
/// Backdrops are too large to be worth keeping once they are out of sight.
constexpr qsizetype kLargestRasterKept = 512 << 10;

/// Swaps all colours in one pass, so that one swap never feeds another.
QByteArray recolored(QByteArray svg, const QVariantMap& recolor) {
    constexpr int kLength = sizeof("#rrggbb") - 1;
    if (recolor.isEmpty())
        return svg;
    for (qsizetype at = svg.indexOf('#'); at >= 0; at = svg.indexOf('#', at + 1)) {
        const auto swap = recolor.find(QString::fromLatin1(svg.mid(at, kLength).toLower()));
        if (swap != recolor.end())
            svg.replace(at, kLength, swap->value<QColor>().name().toLatin1());
    }
    return svg;
}

QString paletteKey(const QVariantMap& recolor) {
    QString key;
    for (const auto& [from, to] : recolor.asKeyValueRange())
        key += from + to.value<QColor>().name();
    return key;
}

/// Guards both caches. Pictures are rasterised on several threads at once.
std::mutex cacheLock;
QCache<QString, QSvgRenderer> parsedDrawings(kParsedDrawingsKept);
QCache<QString, Raster> recentRasters(kRasterBytesKept);

/// A parsed drawing, out of the cache for as long as one thread uses it.
class BorrowedDrawing {
public:
    BorrowedDrawing(const QString& file, const QVariantMap& recolor) : key(file + paletteKey(recolor)) {
        if (const std::scoped_lock lock(cacheLock); parsedDrawings.contains(key)) {
            svg.reset(parsedDrawings.take(key));
            return;
        }
        const auto text = QByteArray::fromStdString(assets::read("art/" + file.toStdString() + ".svg"));
        svg = std::make_unique<QSvgRenderer>(recolored(text, recolor));
        if (!svg->isValid())
            throw std::runtime_error("the drawing " + file.toStdString() + " is not valid SVG");
        svg->moveToThread(nullptr);
    }
    ~BorrowedDrawing() {
        const std::scoped_lock lock(cacheLock);
        parsedDrawings.insert(key, svg.release());
    }

    QSvgRenderer& operator*() const { return *svg; }
    QSvgRenderer* operator->() const { return svg.get(); }

private:
    QString key;
    std::unique_ptr<QSvgRenderer> svg;
};

const QRgb* row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

QRect inkedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pixels = row(image, y);
        int left = 0;
        int right = image.width() - 1;
        while (left <= right && pixels[left] == 0)
            ++left;
        while (right > left && pixels[right] == 0)
            --right;
        if (left <= right)
            area |= QRect(QPoint(left, y), QPoint(right, y));
    }
    return area;
}

Raster draw(QSvgRenderer& svg, const QString& group, QSizeF frame) {
    const QRectF box = svg.viewBoxF();
    const QTransform toPixels =
        QTransform::fromTranslate(-box.x(), -box.y()) *
        QTransform::fromScale(frame.width() / box.width(), frame.height() / box.height());
    const QRectF whole(QPointF(), frame);
    const QRectF target = group.isEmpty() ? whole : toPixels.mapRect(svg.boundsOnElement(group));
    // Qt's bounds of a group leave out round caps and joins, hence the margin.
    const qreal margin = 2 + 8 * toPixels.m11();
    const QRect area = (target.adjusted(-margin, -margin, margin, margin) & whole).toAlignedRect();
    if (area.isEmpty() || target.isEmpty())
        return {};

    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    if (group.isEmpty())
        svg.render(&painter, target);
    else
        svg.render(&painter, group, target);
    painter.end();

    QRect inked = inkedArea(image);
    if (inked.isEmpty())
        return {};
    // A clear border keeps the edges smooth when the picture is turned.
    inked = inked.adjusted(-1, -1, 1, 1) & image.rect();
    return {inked == image.rect() ? image : image.copy(inked), area.topLeft() + inked.topLeft()};
}

/// Mixes two premultiplied pixels, two channels at a time; `share` of `b` is 0 to 256.
inline QRgb mix(QRgb a, QRgb b, unsigned share) {
    constexpr unsigned kChannels = 0x00ff00ff;
    const unsigned low = (a & kChannels) * (256 - share) + (b & kChannels) * share;
    const unsigned high = (a >> 8 & kChannels) * (256 - share) + (b >> 8 & kChannels) * share;
    return (low >> 8 & kChannels) | (high & ~kChannels);
}

/// A shift as whole pixels from the edge of the sheared image, and 256ths of one more.
struct Shift {
    int whole;
    unsigned share;
};

// Both walk the images row by row, which is how they lie in memory. A line that is shifted by a fraction
// becomes one pixel longer.
void slideColumns(const QImage& from, QImage& to, std::span<const Shift> shifts, bool mirrored) {
    const int width = from.width();
    const std::vector<QRgb> nothing(width);
    const int last = mirrored ? width - 1 : 0;
    const int step = mirrored ? -1 : 1;
    for (int y = 0; y <= from.height(); ++y) {
        const QRgb* here = y < from.height() ? row(from, y) : nothing.data();
        const QRgb* above = y > 0 ? row(from, y - 1) : nothing.data();
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[shifts[x].whole * width + last + step * x] =
                here[x] == above[x] ? here[x] : mix(here[x], above[x], shifts[x].share);
    }
}

void slideRows(const QImage& from, QImage& to, std::span<const Shift> shifts, bool /*mirrored*/) {
    for (int y = 0; y < from.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(to.scanLine(y)) + shifts[y].whole;
        QRgb previous = 0;
        for (const QRgb pixel : std::span(row(from, y), from.width()))
            *out++ = mix(pixel, std::exchange(previous, pixel), shifts[y].share);
        *out = mix(0, previous, shifts[y].share);
    }
}

} // namespace

Raster rasterise(const QString& art, const QVariantMap& recolor, QSizeF frame) {
    const QString key =
        art + paletteKey(recolor) + QString::asprintf("@%.1fx%.1f", frame.width(), frame.height());
    if (const std::scoped_lock lock(cacheLock); const Raster* known = recentRasters.object(key))
        return *known;

    const BorrowedDrawing svg(art.section('#', 0, 0), recolor);
    const QString group = art.section('#', 1);
    if (!group.isEmpty() && !svg->elementExists(group))
        throw std::runtime_error("no group named " + art.toStdString());
    Raster raster = draw(*svg, group, frame);
    if (const std::scoped_lock lock(cacheLock); raster.image.sizeInBytes() <= kLargestRasterKept)
        recentRasters.insert(key, new Raster(raster), raster.image.sizeInBytes());
    return raster;
}

std::optional<QRectF> boundsOfGroup(const QString& file, const QString& group) {
    const BorrowedDrawing svg(file, {});
    return svg->elementExists(group) ? std::optional(svg->boundsOnElement(group)) : std::nullopt;
}

Raster shear(const Raster& source, Qt::Orientation axis, std::span<const float> shifts, bool mirrored) {
    const auto [least, most] = std::ranges::minmax(shifts);
    const int start = static_cast<int>(std::floor(least));
    const int growth = static_cast<int>(std::floor(most)) - start + 1;
    const bool columns = axis == Qt::Horizontal;
    const QImage& from = source.image;

    QImage to(from.size() + (columns ? QSize(0, growth) : QSize(growth, 0)), from.format());
    to.fill(Qt::transparent);
    std::vector<Shift> split;
    split.reserve(shifts.size());
    for (const float shift : shifts) {
        const float whole = std::floor(shift);
        split.push_back({static_cast<int>(whole) - start, static_cast<unsigned>((shift - whole) * 256)});
    }
    (columns ? slideColumns : slideRows)(from, to, split, mirrored && columns);
    return {to, source.origin + (columns ? QPoint(0, start) : QPoint(start, 0))};
}

} // namespace morqi::view
