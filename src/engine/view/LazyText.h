#pragma once
// Text that costs nothing until it is seen.

#include "engine/view/Items.h"

#include <QtQuick/private/qquicktext_p.h>

namespace morqi::view {

/// Qt lays a text out, and loads its fonts, as soon as it is built. Most of the scene's texts are on closed
/// pages, so this one puts that off until it is first visible.
class LazyText : public QQuickText {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickText::QQuickText;

protected:
    void componentComplete() override {
        isBuilt = true;
        completeIfSeen();
    }

    void itemChange(ItemChange change, const ItemChangeData& data) override {
        QQuickText::itemChange(change, data);
        if (change == ItemVisibleHasChanged || change == ItemSceneChange)
            completeIfSeen();
    }

private:
    void completeIfSeen() {
        if (isBuilt && isSeen(*this) && !isComponentComplete())
            QQuickText::componentComplete();
    }

    bool isBuilt = false;
};

} // namespace morqi::view
