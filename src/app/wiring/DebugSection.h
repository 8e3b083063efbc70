#pragma once
// One tab of the debug panel, with a button for each operation that the game itself never calls.

#include "engine/Handles.h"
#include "engine/Scene.h"

namespace morqi {

/// The panel is filled only while debugging, so that it costs a player nothing.
class DebugSection {
public:
    /// Asking for a title again adds to the section that has it.
    DebugSection(Scene& scene, const std::string& title);

    void add(const std::string& label, std::function<void()> action) const;
    /// `add("Gold shrimp", &EbiManager::rouletteEbi, 6)`
    template <class Result, class T, class... Parameters, class... Arguments>
    void add(const std::string& label, Result (T::*operation)(Parameters...), Arguments... arguments) const {
        add(label,
            [&component = scene.get<T>(), operation, arguments...] { (component.*operation)(arguments...); });
    }

    /// The whole number in the panel's field; 0 when it holds none.
    int number() const;

private:
    Scene& scene;
    SceneObject page; ///< empty unless debugging
};

} // namespace morqi
