#include "engine/view/Items.h"

#include <QtQuick/private/qquickitem_p.h>

namespace morqi::view {

QQuickItem* findItem(QQuickItem& root, const QString& name) {
    if (root.objectName() == name)
        return &root;
    for (QQuickItem* child : root.childItems())
        if (QQuickItem* found = findItem(*child, name))
            return found;
    return nullptr;
}

bool isShownItself(const QQuickItem& item) {
    // Qt's public interface tells only whether the item and all its parents are visible.
    return QQuickItemPrivate::get(&item)->explicitVisible;
}

} // namespace morqi::view
