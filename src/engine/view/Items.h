#pragma once
// Ways through the tree of items.

#include <QQuickItem>

namespace morqi::view {

/// Visits `root` and every item under it, parents first.
template <class Visit>
void forEachItem(QQuickItem& root, const Visit& visit) {
    visit(root);
    for (QQuickItem* child : root.childItems())
        forEachItem(*child, visit);
}

/// The first item of that name at or under `root`, or null.
QQuickItem* findItem(QQuickItem& root, const QString& name);

/// Whether the item is visible in a window. The pieces of a scene that is being taken down lose their
/// hidden parents, and so turn visible for a moment, but outside the window.
inline bool isSeen(const QQuickItem& item) {
    return item.isVisible() && item.window();
}

/// Whether the item itself is set visible, whatever its parents are.
bool isShownItself(const QQuickItem& item);

} // namespace morqi::view
