#include "engine/Pixels.h"
#include "engine/view/Raster.h"
#include "platform/Assets.h"

#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace morqi {
namespace {

/// The drawing painted whole, in one pass, as Qt draws it.
QImage paintedWhole(const std::string& file, QSize size) {
    QSvgRenderer svg(QByteArray::fromStdString(assets::read("art/" + file + ".svg")));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(), size));
    return image;
}

// A backdrop is drawn in bands on several threads at once: the bands meet without a seam, a gap or a
// shifted row, whatever the number of rows that each band gets.
TEST(Drawing, ABackdropDrawnInBandsIsTheDrawingDrawnWhole) {
    for (const QSize size : {QSize(540, 960), QSize(541, 701), QSize(1080, 1400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        const view::Raster banded = view::rasterise("tank/reef-sand", {}, QSizeF(size));
        QImage whole = paintedWhole("tank/reef-sand", size);
        whole = whole.copy(QRect(banded.origin, banded.image.size()));
        ASSERT_FALSE(banded.image.isNull());
        ASSERT_EQ(banded.image.size(), whole.size());
        EXPECT_LE(largestDifference(banded.image, whole), 2);
    }
}

TEST(Drawing, ABackdropThatIsNotThereFailsOnTheThreadThatAskedForIt) {
    EXPECT_THROW(view::rasterise("tank/no-such-backdrop", {}, QSizeF(1080, 1920)), std::exception);
}

} // namespace
} // namespace morqi
