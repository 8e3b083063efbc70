#include "engine/view/Raster.h"

#include "platform/Assets.h"

#include <QCache>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <ranges>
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

/// Where a whole drawing, or a group of one, lies in the frame, and the pixels that it is drawn on.
struct Canvas {
    QRectF target;
    QRect area;
};

Canvas canvasFor(QSvgRenderer& svg, const QString& group, QSizeF frame) {
    const QRectF box = svg.viewBoxF();
    const QTransform toPixels =
        QTransform::fromTranslate(-box.x(), -box.y()) *
        QTransform::fromScale(frame.width() / box.width(), frame.height() / box.height());
    const QRectF whole(QPointF(), frame);
    const QRectF target = group.isEmpty() ? whole : toPixels.mapRect(svg.boundsOnElement(group));
    // Qt's bounds of a group leave out round caps and joins, hence the margin.
    const qreal margin = 2 + 8 * toPixels.m11();
    return {target, (target.adjusted(-margin, -margin, margin, margin) & whole).toAlignedRect()};
}

QImage blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

/// Draws `rows` of the canvas on those rows of `pixels`, an image of the canvas area's size.
void drawRows(QSvgRenderer& svg, const QString& group, const Canvas& canvas, uchar* pixels, QRect rows) {
    // An image of its own over the rows, so that several threads can paint bands of one image at once.
    const qsizetype stride = qsizetype(canvas.area.width()) * sizeof(QRgb);
    QImage band(pixels + rows.top() * stride, canvas.area.width(), rows.height(), stride,
                QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&band);
    painter.translate(-canvas.area.left(), -canvas.area.top() - rows.top());
    if (group.isEmpty())
        svg.render(&painter, canvas.target);
    else
        svg.render(&painter, group, canvas.target);
}

/// Runs `job` on each of `count` bands, on this thread and on those of Qt's pooled threads that are free.
/// This thread takes bands as well, so a busy pool makes it slower but never leaves it waiting for itself.
/// Returns false, having run nothing, when no other thread is free.
template <typename Job>
bool drawSideBySide(int count, const Job& job) {
    struct Shared {
        explicit Shared(int count) : count(count) {}
        const int count;
        std::atomic<int> next{0};
        QSemaphore drawn;
        std::mutex lock;
        std::exception_ptr failure;
    };
    const auto shared = std::make_shared<Shared>(count);
    const auto takeBands = [&job](Shared& state) {
        for (int band; (band = state.next.fetch_add(1)) < state.count; state.drawn.release()) {
            try {
                job(band);
            } catch (...) {
                const std::scoped_lock locked(state.lock);
                state.failure = std::current_exception();
            }
        }
    };
    for (int helper = 1; helper < count; ++helper)
        // A helper that starts once every band is taken touches nothing but the shared state: the job is
        // only called while this thread waits for it.
        if (!QThreadPool::globalInstance()->tryStart([shared, takeBands] { takeBands(*shared); })) {
            if (helper == 1)
                return false;
            break;
        }
    takeBands(*shared);
    shared->drawn.acquire(count);
    if (shared->failure)
        std::rethrow_exception(shared->failure);
    return true;
}

/// A backdrop is one long job for one thread, which the first frame would wait for. Its bands are drawn on
/// several threads at once, each with a parsed drawing of its own, which costs less than drawing the rest.
constexpr double kPixelsInABand = 100'000;
constexpr int kMostBands = 8;

int bandsFor(QSizeF frame) {
    const int wanted = static_cast<int>(std::ceil(frame.width() * frame.height() / kPixelsInABand));
    return std::clamp(std::min(wanted, QThreadPool::globalInstance()->maxThreadCount() / 2), 1, kMostBands);
}

/// A whole drawing fills its frame, which is known before it is parsed, so that every band starts at once.
QImage drawInBands(const QString& file, const QVariantMap& recolor, QSizeF frame, int bands) {
    const Canvas canvas{QRectF(QPointF(), frame), QRectF(QPointF(), frame).toAlignedRect()};
    QImage image = blank(canvas.area.size());
    uchar* const pixels = image.bits();
    const bool banded = drawSideBySide(bands, [&](int band) {
        const int top = canvas.area.height() * band / bands;
        const int bottom = canvas.area.height() * (band + 1) / bands;
        const BorrowedDrawing svg(file, recolor);
        drawRows(*svg, {}, canvas, pixels, QRect(0, top, canvas.area.width(), bottom - top));
    });
    // Alone, in one pass, rather than band after band.
    if (!banded) {
        const BorrowedDrawing svg(file, recolor);
        drawRows(*svg, {}, canvas, pixels, QRect(QPoint(), canvas.area.size()));
    }
    return image;
}

Raster cropped(const QImage& image, QPoint origin) {
    QRect inked = inkedArea(image);
    if (inked.isEmpty())
        return {};
    // A clear border keeps the edges smooth when the picture is turned.
    inked = inked.adjusted(-1, -1, 1, 1) & image.rect();
    return {inked == image.rect() ? image : image.copy(inked), origin + inked.topLeft()};
}

Raster draw(const QString& art, const QVariantMap& recolor, QSizeF frame) {
    const QString file = art.section('#', 0, 0);
    const QString group = art.section('#', 1);
    if (const int bands = bandsFor(frame); group.isEmpty() && bands > 1 && !frame.toSize().isEmpty())
        return cropped(drawInBands(file, recolor, frame, bands), {});

    const BorrowedDrawing svg(file, recolor);
    if (!group.isEmpty() && !svg->elementExists(group))
        throw std::runtime_error("no group named " + art.toStdString());
    const Canvas canvas = canvasFor(*svg, group, frame);
    if (canvas.area.isEmpty() || canvas.target.isEmpty())
        return {};
    QImage image = blank(canvas.area.size());
    drawRows(*svg, group, canvas, image.bits(), QRect(QPoint(), canvas.area.size()));
    return cropped(image, canvas.area.topLeft());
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

/// Columns side by side that are shifted by the same whole number of pixels, and so land on the same rows.
struct Run {
    int first;
    int end;
    int whole;
    bool plain; ///< shifted by whole pixels alone, which on a swimming body is everything before the neck
};

std::vector<Run> runsOf(std::span<const Shift> shifts) {
    std::vector<Run> runs;
    for (int x = 0, width = static_cast<int>(shifts.size()); x < width;) {
        const Run run{x, x + 1, shifts[x].whole, shifts[x].share == 0};
        const auto alike = [&](const Shift& shift) {
            return shift.whole == run.whole && (shift.share == 0) == run.plain;
        };
        const int end =
            static_cast<int>(std::find_if_not(shifts.begin() + x + 1, shifts.end(), alike) - shifts.begin());
        runs.push_back({run.first, end, run.whole, run.plain});
        x = end;
    }
    return runs;
}

// Both walk the images row by row, which is how they lie in memory. A line that is shifted by a fraction
// becomes one pixel longer. `to` holds whatever it held before: each of its pixels is written once, and
// it is cleared only where no line reaches.
void slideColumns(const QImage& from, QImage& to, std::span<const Shift> shifts, bool mirrored) {
    const int width = from.width();
    const int height = from.height();
    auto* const out = reinterpret_cast<QRgb*>(to.bits());
    const qsizetype stride = to.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    const auto line = [&](int y) { return out + y * stride; };

    // Each column fills the rows from its shift down to its shift plus the height. The least shift is 0,
    // so every column fills the rows from the greatest shift down to the height.
    const int greatest = std::ranges::max(shifts, {}, &Shift::whole).whole;
    for (int y = 0; y < to.height(); ++y)
        if (y < greatest || y > height)
            std::fill_n(line(y), width, 0);

    // A run of columns lands on one row of `to` for each row of `from`, so it is read and written along the
    // memory.
    const std::vector<Run> runs = runsOf(shifts);
    const std::vector<QRgb> nothing(width);
    for (int y = 0; y <= height; ++y) {
        const QRgb* here = y < height ? row(from, y) : nothing.data();
        const QRgb* above = y > 0 ? row(from, y - 1) : nothing.data();
        const auto blended = [&](int x) {
            return here[x] == above[x] ? here[x] : mix(here[x], above[x], shifts[x].share);
        };
        for (const Run& run : runs) {
            QRgb* const target = line(y + run.whole);
            if (run.plain && mirrored)
                std::reverse_copy(here + run.first, here + run.end, target + width - run.end);
            else if (run.plain)
                std::copy(here + run.first, here + run.end, target + run.first);
            else if (mirrored)
                for (int x = run.first; x < run.end; ++x)
                    target[width - 1 - x] = blended(x);
            else
                for (int x = run.first; x < run.end; ++x)
                    target[x] = blended(x);
        }
    }
}

void slideRows(const QImage& from, QImage& to, std::span<const Shift> shifts, bool /*mirrored*/) {
    const int width = from.width();
    auto* const out = reinterpret_cast<QRgb*>(to.bits());
    const qsizetype stride = to.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int y = 0; y < from.height(); ++y) {
        QRgb* const line = out + y * stride;
        const auto [whole, share] = shifts[y];
        std::fill_n(line, whole, 0);
        std::fill(line + whole + width + 1, line + to.width(), 0);
        QRgb* target = line + whole;
        const QRgb* pixels = row(from, y);
        if (share == 0) {
            std::copy_n(pixels, width, target);
            target[width] = 0;
            continue;
        }
        QRgb previous = 0;
        for (const QRgb pixel : std::span(pixels, width))
            *target++ = mix(pixel, std::exchange(previous, pixel), share);
        *target = mix(0, previous, share);
    }
}

} // namespace

Raster rasterise(const QString& art, const QVariantMap& recolor, QSizeF frame) {
    const QString key =
        art + paletteKey(recolor) + QString::asprintf("@%.1fx%.1f", frame.width(), frame.height());
    if (const std::scoped_lock lock(cacheLock); const Raster* known = recentRasters.object(key))
        return *known;

    Raster raster = draw(art, recolor, frame);
    if (const std::scoped_lock lock(cacheLock); raster.image.sizeInBytes() <= kLargestRasterKept)
        recentRasters.insert(key, new Raster(raster), raster.image.sizeInBytes());
    return raster;
}

std::optional<QRectF> boundsOfGroup(const QString& file, const QString& group) {
    const BorrowedDrawing svg(file, {});
    return svg->elementExists(group) ? std::optional(svg->boundsOnElement(group)) : std::nullopt;
}

QImage Scratch::image(QSize size, QImage::Format format) {
    const qsizetype pixels = static_cast<qsizetype>(size.width()) * size.height();
    // Images on the memory from before may still be on screen, so it is only written over once they are gone.
    if (!memory || memory.use_count() > 1 || std::ssize(*memory) < pixels)
        // With room to spare, as the bend grows and shrinks from frame to frame.
        memory = std::make_shared<std::vector<QRgb>>(pixels + pixels / 8);
    return {reinterpret_cast<uchar*>(memory->data()),
            size.width(),
            size.height(),
            size.width() * static_cast<qsizetype>(sizeof(QRgb)),
            format,
            [](void* kept) { delete static_cast<std::shared_ptr<std::vector<QRgb>>*>(kept); },
            new std::shared_ptr(memory)};
}

Raster shear(const Raster& source, Qt::Orientation axis, std::span<const float> shifts, bool mirrored,
             Scratch* scratch) {
    const auto [least, most] = std::ranges::minmax(shifts);
    const int start = static_cast<int>(std::floor(least));
    const int growth = static_cast<int>(std::floor(most)) - start + 1;
    const bool columns = axis == Qt::Horizontal;
    const QImage& from = source.image;

    const QSize size = from.size() + (columns ? QSize(0, growth) : QSize(growth, 0));
    QImage to = scratch ? scratch->image(size, from.format()) : QImage(size, from.format());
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
