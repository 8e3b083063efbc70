#include "soak/Controls.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <optional>

namespace morqi::soak {
namespace {

bool hasSignal(const QQuickItem& item, const char* signature) {
    return item.metaObject()->indexOfSignal(signature) >= 0;
}

std::optional<Control::Kind> kindOf(const QQuickItem& item) {
    if (item.acceptedMouseButtons() == Qt::NoButton)
        return std::nullopt;
    if (item.inherits("QQuickTextInput"))
        return Control::Kind::Field;
    if (item.inherits("QQuickFlickable"))
        return Control::Kind::List;
    // A mouse area has an `enabled` of its own, beside the item's.
    if (!item.inherits("QQuickMouseArea") || !item.property("enabled").toBool())
        return std::nullopt;
    if (hasSignal(item, "tapped()") || hasSignal(*item.parentItem(), "tapped()"))
        return Control::Kind::Button;
    return hasSignal(*item.parentItem(), "moved()") ? Control::Kind::Slider : Control::Kind::Backdrop;
}

std::string nameOf(const QQuickItem* item) {
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName().toStdString() : "the scene";
}

/// Adds everything that takes the mouse, from the back to the front.
void collect(QQuickItem& item, QRectF window, std::vector<Control>& found) {
    if (!item.isVisible() || !item.isEnabled())
        return;
    // Rows and grids lay themselves out just before rendering, and nothing is rendered here.
    item.ensurePolished();
    const auto area = [&] { return item.mapRectToScene(item.boundingRect()) & window; };
    if (const auto kind = kindOf(item); kind && !area().isEmpty())
        found.push_back({*kind, nameOf(&item), area()});

    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children)
        collect(*child, item.clip() ? area() : window, found);
}

} // namespace

std::vector<Control> controlsInReach(QQuickItem& root) {
    std::vector<Control> all;
    collect(root, QRectF({}, root.window()->size()), all);

    std::vector<Control> inReach;
    for (auto control = all.begin(); control != all.end(); ++control) {
        // A list takes a drag away from its own rows.
        const auto covers = [&](const Control& above) {
            return above.area.contains(control->area.center()) &&
                   !(control->kind == Control::Kind::List && control->area.contains(above.area));
        };
        if (std::none_of(control + 1, all.end(), covers))
            inReach.push_back(*control);
    }
    return inReach;
}

} // namespace morqi::soak
