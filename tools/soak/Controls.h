#pragma once
// What a finger can reach on the screen as it is now, found by walking the scene's items.

#include <QRectF>

#include <string>
#include <vector>

class QQuickItem;

namespace morqi::soak {

struct Control {
    enum class Kind { Button, Slider, Field, List, Backdrop };

    Kind kind;
    std::string name; ///< its own, or that of the nearest named thing around it
    QRectF area;      ///< the part of it that lies in the window

    bool operator==(const Control&) const = default;
};

/// Those that are shown, enabled and not covered at their centre.
std::vector<Control> controlsInReach(QQuickItem& root);

} // namespace morqi::soak
