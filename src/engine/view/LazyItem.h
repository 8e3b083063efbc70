#pragma once
// An item whose looks cost nothing until it is seen.

#include <QQmlComponent>
#include <QQuickItem>

namespace morqi::view {

/// Builds its `look` when it is first visible, filling it and under its other children. The rules find
/// only what exists when the scene loads, so a look that holds a named object must be `eager`.
class LazyItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* look MEMBER look NOTIFY declared)
    Q_PROPERTY(bool eager MEMBER eager NOTIFY declared)

public:
    using QQuickItem::QQuickItem;

signals:
    void declared();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void buildIfNeeded();

    QQmlComponent* look = nullptr;
    bool eager = false;
    QQuickItem* built = nullptr;
};

} // namespace morqi::view
