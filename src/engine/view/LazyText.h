#pragma once
// Text that costs nothing until it is seen.

#include "engine/view/Items.h"

#include <QtQuick/private/qquicktext_p.h>

namespace morqi::view {

/// Qt lays a text out, and loads its fonts, as soon as it is built. Most of the scene's texts are on closed
/// pages, so this one puts that off until it is first visible.
///
/// It also shrinks to fit its box, from `shrinksFrom` down to `minimumPixelSize`. Qt's own way of doing
/// that lays the text out at each size that it tries, and loads a font for each, which cost more than all
/// the rest of a start; one line of text is measured once instead, and only wrapped text is left to Qt.
class LazyText : public QQuickText {
    Q_OBJECT
    QML_ELEMENT
    /// The largest pixel size, and the one used when the text fits; 0 leaves the font as it is set.
    Q_PROPERTY(int shrinksFrom READ shrinksFrom WRITE setShrinksFrom NOTIFY shrinksFromChanged)

public:
    explicit LazyText(QQuickItem* parent = nullptr);

    int shrinksFrom() const { return largest; }
    void setShrinksFrom(int size);

signals:
    void shrinksFromChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void completeIfSeen();
    /// Fits it now if it is laid out, and otherwise when it is.
    void fit();
    void applyFit();
    /// The largest size at which every line fits the box, or the smallest allowed.
    int fittingSize() const;

    int largest = 0;
    bool isBuilt = false;
    bool fitting = false; ///< while it sets the size that it has found
};

} // namespace morqi::view
