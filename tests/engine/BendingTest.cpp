/*
 * Checks view::shear against a slow reference that slides the columns or rows of a picture pixel
 * by pixel. A small patterned picture goes through both, and the results are compared in size,
 * origin and colour. The same bends are also drawn through a shared Scratch, which must change
 * nothing in the result. The last test follows the scratch's memory by its address: it may serve a
 * new image only once the earlier image on it is gone.
 */
#include "engine/Pixels.h"
#include "engine/view/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace morqi {
namespace {

/// A picture with soft edges, flat patches and stripes, so that neighbouring rows differ in places.
QImage patterned(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Clear pixels lie along diagonals, where x + y is a multiple of 5; elsewhere the
            // alpha steps through 255, 235, 215 and 195 from row to row.
            const int alpha = (x + y) % 5 == 0 ? 0 : 255 - 20 * (y % 4);
            // For this format setPixel stores the value as it stands, so the colour has to be
            // premultiplied first.
            image.setPixel(x, y, qPremultiply(qRgba(40 * x % 256, 255 - 30 * y % 256, 90, alpha)));
        }
    return image;
}

/// Each line slid on its own, by straightforward arithmetic.
QImage slidOneByOne(const QImage& from, Qt::Orientation axis, const std::vector<float>& shifts, bool mirrored,
                    QPoint& corner) {
    const bool columns = axis == Qt::Horizontal;
    // There must be one shift for each line, and at least one. Both ends are rounded down: for
    // shifts from -2.25 to 1.7, start is -3 and growth is 1 + 3 + 1 = 5, where the last 1 holds
    // the pixel that a fraction spills into.
    const int start = static_cast<int>(std::floor(*std::ranges::min_element(shifts)));
    const int growth = static_cast<int>(std::floor(*std::ranges::max_element(shifts))) - start + 1;
    QImage to(from.size() + (columns ? QSize(0, growth) : QSize(growth, 0)), from.format());
    to.fill(Qt::transparent);
    const int length = columns ? from.height() : from.width();
    for (int line = 0; line < static_cast<int>(shifts.size()); ++line) {
        // Floor, unlike a plain cast, keeps part at 0 or above for negative shifts too: -2.25
        // splits into -3 and 0.75.
        const int whole = static_cast<int>(std::floor(shifts[line]));
        const float part = shifts[line] - static_cast<float>(whole);
        const auto at = [&](int along) {
            return along < 0 || along >= length
                       ? QRgb(0)
                       : from.pixel(columns ? QPoint(line, along) : QPoint(along, line));
        };
        // Runs one step past the end, where here is clear and before is the last pixel, so that
        // the spilled share of that pixel is kept.
        for (int along = 0; along <= length; ++along) {
            // Premultiplied, so the channels mix as they are.
            const QRgb here = at(along), before = at(along - 1);
            QRgb pixel = 0;
            for (const int shift : {0, 8, 16, 24})
                pixel |= static_cast<QRgb>(static_cast<float>(here >> shift & 0xff) * (1 - part) +
                                           static_cast<float>(before >> shift & 0xff) * part)
                         << shift;
            const int out = along + whole - start;
            // Mirroring swaps columns only, so that column 0 of 6 is shown at 5; rows stay in
            // place.
            const int shownLine = mirrored && columns ? from.width() - 1 - line : line;
            to.setPixel(columns ? QPoint(shownLine, out) : QPoint(out, shownLine), pixel);
        }
    }
    corner = columns ? QPoint(0, start) : QPoint(start, 0);
    return to;
}

struct Bend {
    const char* name;
    std::vector<float> shifts;
};

// Of six lines: a swimming body is still up to its neck, and a plant is still beyond its root.
const Bend kBends[] = {
    {"still before the neck", {0, 0, 0, 0.4f, 1.7f, -2.25f}},
    {"still at the far end", {3.5f, -1.2f, 0.8f, 2, 2, 2}},
    {"still at both ends, by whole pixels", {-1, -1, 0.5f, 2.5f, 4, 4}},
    {"moved along by whole pixels alone", {2, 2, 3, 3, -1, 0}},
    {"every line by a fraction", {0.1f, 0.9f, 1.5f, -0.5f, -1.9f, 0.25f}},
    {"not at all", {0, 0, 0, 0, 0, 0}},
};

TEST(Bending, EachLineMovesOnItsOwnWhateverTheScratchHeldBefore) {
    const QImage picture = patterned({6, 6});
    for (const bool mirrored : {false, true})
        for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
            // Shared by all the bends, so that each is drawn over what the one before left behind.
            view::Scratch scratch;
            for (const Bend& bend : kBends) {
                SCOPED_TRACE(testing::Message()
                             << bend.name << (axis == Qt::Horizontal ? ", columns" : ", rows")
                             << (mirrored ? ", mirrored" : ""));
                QPoint corner;
                const QImage expected = slidOneByOne(picture, axis, bend.shifts, mirrored, corner);
                const view::Raster fresh = view::shear({picture, {3, 4}}, axis, bend.shifts, mirrored);
                const view::Raster reused =
                    view::shear({picture, {3, 4}}, axis, bend.shifts, mirrored, &scratch);
                // Fatal, because largestDifference takes its bounds from the first image and would
                // read outside a smaller second one. By columns, even the bend that moves nothing
                // gives 6 x 7.
                ASSERT_EQ(fresh.image.size(), expected.size());
                EXPECT_EQ(fresh.origin, QPoint(3, 4) + corner);
                // The reference cuts fractions off, so one step of rounding is allowed here, while
                // the two results of shear must match exactly.
                EXPECT_LE(largestDifference(fresh.image, expected), 1);
                EXPECT_EQ(reused.image, fresh.image);
                EXPECT_EQ(reused.origin, fresh.origin);
            }
        }
}

TEST(Bending, AScratchIsNotWrittenOverWhileAnImageOnItLives) {
    const QImage picture = patterned({6, 6});
    view::Scratch scratch;
    const std::vector<float> first{0, 0, 0, 0.5f, 1, 2};
    const view::Raster kept = view::shear({picture, {}}, Qt::Horizontal, first, false, &scratch);
    // A deep copy has its own memory, so it keeps the old pixels even if the scratch were drawn
    // over.
    const QImage copy = kept.image.copy();
    const uchar* memory = nullptr;
    {
        // It would fit in the same memory.
        const view::Raster next = view::shear({picture, {}}, Qt::Horizontal,
                                              std::vector<float>{0, 0, 0, 1, 2, 3.5f}, false, &scratch);
        EXPECT_EQ(kept.image, copy);
        // Unlike bits, constBits never detaches a shared image, so this is the address the image
        // really uses.
        EXPECT_NE(next.image.constBits(), kept.image.constBits());
        memory = next.image.constBits();
    }
    // Once no image on it lives, the memory is used again.
    const view::Raster again = view::shear({picture, {}}, Qt::Horizontal, first, false, &scratch);
    // Only the address is compared, never read through. This bend needs 9 rows, and 10 were drawn
    // there before.
    EXPECT_EQ(again.image.constBits(), memory);
    EXPECT_EQ(again.image, copy);
}

} // namespace
} // namespace morqi
