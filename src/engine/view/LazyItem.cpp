#include "engine/view/LazyItem.h"

#include "engine/view/Items.h"

namespace morqi::view {

void LazyItem::componentComplete() {
    QQuickItem::componentComplete();
    buildIfNeeded();
}

void LazyItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemSceneChange)
        buildIfNeeded();
}

void LazyItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (built)
        built->setSize(now.size());
}

void LazyItem::buildIfNeeded() {
    if (eager || isSeen(*this))
        build();
}

void LazyItem::build() {
    if (built || !look || !isComponentComplete())
        return;
    built = qobject_cast<QQuickItem*>(look->beginCreate(look->creationContext()));
    if (!built) {
        qWarning("LazyItem: a look must be an item. %s", qPrintable(look->errorString()));
        return;
    }
    built->setParent(this);
    built->setParentItem(this);
    if (QQuickItem* lowest = childItems().front(); lowest != built)
        built->stackBefore(lowest);
    built->setSize(size());
    look->completeCreate();
    emit lookBuilt(built);
}

} // namespace morqi::view
