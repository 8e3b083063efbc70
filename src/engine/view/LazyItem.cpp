/*
 * Creates an item's look on demand. An inline look is built once the item is seen or eager; one
 * from a file loads asynchronously and waits in a shared list until buildPutOff() runs for its
 * window. Both ways lead to build(), which does nothing before the item is complete or once the
 * look is built.
 */
#include "engine/view/LazyItem.h"

#include "engine/view/Items.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <vector>

namespace morqi::view {
namespace {

// A QPointer turns null when its item is destroyed, so items need not take themselves off the
// list.
std::vector<QPointer<LazyItem>> putOff;

} // namespace

void LazyItem::componentComplete() {
    QQuickItem::componentComplete();
    if (!source.isEmpty() && !look) {
        look = new QQmlComponent(qmlEngine(this), qmlContext(this)->resolvedUrl(source),
                                 QQmlComponent::Asynchronous, this);
        putOff.emplace_back(this);
        return;
    }
    buildIfNeeded();
}

void LazyItem::buildPutOff(const QQuickWindow& window) {
    // Each is tried once: a file that does not load is reported once, not at every frame.
    std::vector<QPointer<LazyItem>> due;
    // The due items are gathered first, since building one may complete further items that add
    // themselves to this list.
    std::erase_if(putOff, [&](const QPointer<LazyItem>& item) {
        if (item && !item->built && item->window() == &window)
            due.push_back(item);
        return !item || item->built || item->window() == &window;
    });
    // An earlier build may have destroyed a later item, hence the second check for null.
    for (const QPointer<LazyItem>& item : due)
        if (item)
            item->build();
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
    if ((eager || isSeen(*this)) && source.isEmpty())
        build();
}

void LazyItem::build() {
    if (built || !look || !isComponentComplete())
        return;
    if (look->isLoading()) {
        // Asked for before its types have loaded: this waits for them.
        look->deleteLater();
        look = new QQmlComponent(qmlEngine(this), look->url(), this);
    }
    QQmlContext* const context = look->creationContext() ? look->creationContext() : qmlContext(this);
    // Creation is split in two so that the look has its parent, stacking and size before it
    // completes.
    built = qobject_cast<QQuickItem*>(look->beginCreate(context));
    if (!built) {
        qWarning("LazyItem: a look must be an item. %s", qPrintable(look->errorString()));
        return;
    }
    built->setParent(this);
    built->setParentItem(this);
    // Placed before the first child, so that the look lies under the other children of equal z.
    if (QQuickItem* lowest = childItems().front(); lowest != built)
        built->stackBefore(lowest);
    built->setSize(size());
    look->completeCreate();
    emit lookBuilt(built);
}

} // namespace morqi::view
