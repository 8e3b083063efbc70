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

/// Whether the item itself is set visible, whatever its parents are.
bool isShownItself(const QQuickItem& item);

} // namespace morqi::view
