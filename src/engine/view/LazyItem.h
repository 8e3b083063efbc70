#pragma once
// An item whose looks cost nothing until they are seen.

#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>

namespace morqi::view {

/// Builds its `look` when it is first visible, filling it and under its other children. A look may hold
/// objects that the rules find by name if it says so with `holdsNames`: the scene then builds it as soon as
/// it is asked for a name that it does not know yet. An `eager` look is built at once, unless it comes from a
/// file.
///
/// A look may come from a file of its own, its `source`. Its types then load on Qt's thread once the rest of
/// the scene's have, and it is put off until the window has drawn a frame without it: the stage builds it
/// then, unless the scene asks for one of its names sooner.
class LazyItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* look MEMBER look NOTIFY declared)
    Q_PROPERTY(QUrl source MEMBER source NOTIFY declared)
    Q_PROPERTY(bool eager MEMBER eager NOTIFY declared)
    Q_PROPERTY(bool holdsNames MEMBER holdsNames NOTIFY declared)
    /// The look, once it is built; null until then.
    Q_PROPERTY(QQuickItem* built READ builtLook NOTIFY lookBuilt)

public:
    using QQuickItem::QQuickItem;

    /// Whether the look holds names and is not built yet.
    bool awaitsNames() const { return holdsNames && look && !built; }
    QQuickItem* builtLook() const { return built; }
    /// Builds the look now, seen or not, unless it is built already.
    void build();

    /// Builds the looks from files that are put off in the window.
    static void buildPutOff(const QQuickWindow& window);

signals:
    void declared();
    /// The look has just been built, and stands under this item.
    void lookBuilt(QQuickItem* look);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void buildIfNeeded();

    QQmlComponent* look = nullptr;
    QUrl source;
    bool eager = false;
    bool holdsNames = false;
    QQuickItem* built = nullptr;
};

} // namespace morqi::view
