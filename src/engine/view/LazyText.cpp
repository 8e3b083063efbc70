#include "engine/view/LazyText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace morqi::view {

LazyText::LazyText(QQuickItem* parent) : QQuickText(parent) {
    // Whatever changes the text, its font or its box fits it again.
    const auto refitOn = [this](auto... changes) { (connect(this, changes, this, [this] { fit(); }), ...); };
    refitOn(&QQuickText::textChanged, &QQuickText::fontChanged, &QQuickText::wrapModeChanged,
            &QQuickText::lineHeightChanged, &QQuickText::minimumPixelSizeChanged, &QQuickItem::widthChanged,
            &QQuickItem::heightChanged, &QQuickText::paddingChanged, &QQuickText::leftPaddingChanged,
            &QQuickText::rightPaddingChanged, &QQuickText::topPaddingChanged,
            &QQuickText::bottomPaddingChanged);
}

void LazyText::setShrinksFrom(int size) {
    if (size == largest)
        return;
    largest = size;
    fit();
    emit shrinksFromChanged();
}

void LazyText::componentComplete() {
    isBuilt = true;
    completeIfSeen();
}

void LazyText::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickText::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        completeIfSeen();
}

void LazyText::completeIfSeen() {
    if (isBuilt && isSeen(*this) && !isComponentComplete()) {
        // Fitted first, so that it is laid out once.
        applyFit();
        QQuickText::componentComplete();
    }
}

void LazyText::fit() {
    if (isComponentComplete() && !fitting)
        applyFit();
}

void LazyText::applyFit() {
    if (largest <= 0)
        return;
    const bool oneLineEach = wrapMode() == NoWrap && lineHeight() == 1;
    setFontSizeMode(oneLineEach ? FixedSize : Fit);
    QFont fitted = font();
    fitted.setPixelSize(oneLineEach ? fittingSize() : largest);
    // The size that it sets changes the font, which would fit it again, to the same size.
    fitting = true;
    setFont(fitted);
    fitting = false;
}

int LazyText::fittingSize() const {
    const int smallest = std::min(minimumPixelSize(), largest);
    const QStringList lines = QString(text()).replace(QChar::LineSeparator, u'\n').split(u'\n');
    // A box of no size does not limit the text.
    const qreal room = width() > 0 ? std::max(width() - leftPadding() - rightPadding(), qreal(1)) : 0;
    const qreal headroom = height() > 0 ? std::max(height() - topPadding() - bottomPadding(), qreal(1)) : 0;
    // The width and height of all the lines at a size.
    const auto extent = [&](const QFontMetricsF& metrics) {
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return QSizeF(widest, metrics.height() * static_cast<qreal>(lines.size()));
    };
    const auto fits = [&](QSizeF taken) {
        return (room == 0 || taken.width() <= room) && (headroom == 0 || taken.height() <= headroom);
    };
    QFont probe = font();
    probe.setPixelSize(largest);
    const QSizeF atLargest = extent(QFontMetricsF(probe));
    if (fits(atLargest))
        return largest;

    // Letters grow in proportion to their size, all but the rounding of their hinted widths: the size that
    // the proportion gives is tried, and then smaller ones until one fits.
    qreal share = 1;
    if (room > 0 && atLargest.width() > 0)
        share = std::min(share, room / atLargest.width());
    if (headroom > 0)
        share = std::min(share, headroom / atLargest.height());
    int size = std::clamp(static_cast<int>(std::floor(largest * share)), smallest, largest);
    for (; size > smallest; --size) {
        probe.setPixelSize(size);
        if (fits(extent(QFontMetricsF(probe))))
            break;
    }
    return size;
}

} // namespace morqi::view
