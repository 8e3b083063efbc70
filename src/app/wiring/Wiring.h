#pragma once
// Binds the controls of the scene to the operations of the components, one file for each screen.

#include "app/wiring/DebugSection.h"
#include "engine/Handles.h"
#include "engine/Scene.h"
#include "game/core/Services.h"

namespace morqi {

struct Wiring {
    Scene& scene;
    const Services& services;

    template <class T>
    T& get() const {
        return scene.get<T>();
    }

    void onTap(std::string_view button, std::function<void()> action) const {
        Button(scene, button).onTap(std::move(action));
    }
    /// `onTap("themeChoice1", &AquariumController::ChangeTheme, 1)`
    template <class Result, class T, class... Parameters, class... Arguments>
    void onTap(std::string_view button, Result (T::*operation)(Parameters...), Arguments... arguments) const {
        onTap(button,
              [&component = get<T>(), operation, arguments...] { (component.*operation)(arguments...); });
    }

    /// For a page that no rule knows of: the button shows it.
    void opens(std::string_view button, std::string_view page) const {
        onTap(button, [object = SceneObject(scene, page)] { object.show(); });
    }
    void closes(std::string_view button, std::string_view page) const {
        onTap(button, [object = SceneObject(scene, page)] { object.hide(); });
    }

    DebugSection debugSection(const std::string& title) const { return {scene, title}; }
};

/// Wires every screen.
void wireControls(const Wiring& wiring);

} // namespace morqi
