#pragma once
// A thing in the scene that the rules can move and scale.

#include <QQuickItem>

namespace morqi::view {

/// An item placed by its centre, measured from its parent's centre with y up, and scaled on each axis.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal localX READ localX WRITE setLocalX NOTIFY localChanged)
    Q_PROPERTY(qreal localY READ localY WRITE setLocalY NOTIFY localChanged)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX NOTIFY scalingChanged)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY NOTIFY scalingChanged)
    Q_PROPERTY(qreal drawnAt READ drawnAt WRITE setDrawnAt NOTIFY scalingChanged)

public:
    using QQuickItem::QQuickItem;
    ~Node() override;

    QPointF local() const;
    void setLocal(QPointF position);
    qreal localX() const { return local().x(); }
    qreal localY() const { return local().y(); }
    void setLocalX(qreal x) { setLocal({x, placement.value_or(QPointF()).y()}); }
    void setLocalY(qreal y) { setLocal({placement.value_or(QPointF()).x(), y}); }

    // Until it is given a scale, a node appears as drawn.
    qreal scaleX() const { return givenScaleX.value_or(drawnScale); }
    qreal scaleY() const { return givenScaleY.value_or(drawnScale); }
    qreal drawnAt() const { return drawnScale; }
    void setScaleX(qreal x) { rescale(givenScaleX, x); }
    void setScaleY(qreal y) { rescale(givenScaleY, y); }
    void setDrawnAt(qreal scale) { rescale(drawnScale, scale); }

signals:
    void localChanged();
    void scalingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class Scaling;

    void place();
    void followParent();
    void applyScale();
    template <class Field>
    void rescale(Field& field, qreal value) {
        if (std::exchange(field, value) != value)
            applyScale();
    }

    std::optional<QPointF> placement; ///< empty while the node is laid out like any other item
    std::optional<qreal> givenScaleX, givenScaleY;
    qreal drawnScale = 1;
    Scaling* scaling = nullptr;
};

} // namespace morqi::view
