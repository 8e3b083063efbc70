/*
 * Builds one tab of the debug panel, or nothing: when checkDebug is false the page stays empty and
 * add returns at once. Callers thus add their buttons without asking first, though the components
 * they name are looked up all the same.
 */
#include "app/wiring/DebugSection.h"

#include "engine/view/Items.h"
#include "game/core/DebugScript.h"

namespace morqi {

DebugSection::DebugSection(Scene& scene, const std::string& title) : scene(scene) {
    if (!scene.get<DebugScript>().checkDebug())
        return;
    const SceneObject pages(scene, "debugPages");
    const std::string name = "debugPage:" + title;
    // The title is the key: "Alerts" is sought as debugPage:Alerts, and a page found is used
    // without a second tab.
    if (view::findItem(pages.item(), QString::fromStdString(name))) {
        page = pages.child(name);
        return;
    }
    page = pages.instantiate(pages);
    Text(page).setText(title);
    const SceneObject tabs(scene, "debugTabs");
    Text(tabs.instantiate(tabs)).setText(title);
}

void DebugSection::add(const std::string& label, std::function<void()> action) const {
    if (!page)
        return;
    const Button button(page.instantiate(page));
    Text(button).setText(label);
    button.onTap(std::move(action));
}

// Text such as 12a or a value too large for an int gives 0. Negative numbers come through, so a
// caller that needs an index must clamp.
int DebugSection::number() const {
    return QString::fromStdString(InputField(scene, "debugNumber").text()).toInt();
}

} // namespace morqi
