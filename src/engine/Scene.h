#pragma once
// Everything that a scene reload builds anew: the objects on the canvas, the components and the tweens.

#include "engine/Tween.h"

#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

class QQuickItem;

namespace morqi {

class Component;
class Engine;

class Scene {
public:
    Scene(Engine& engine, std::unique_ptr<QQuickItem> root);
    ~Scene();

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        adopt(std::move(component), typeid(T));
        return added;
    }
    /// The first component of that type. Throws when there is none.
    template <class T>
    T& get() const {
        return static_cast<T&>(find(typeid(T)));
    }
    /// Calls a hook of every component.
    void broadcast(void (Component::*hook)());

    // Objects.
    /// Handles to the objects named `prefix` + 0, 1, 2 and so on.
    template <class Handle>
    std::vector<Handle> list(const std::string& prefix, int count) {
        std::vector<Handle> handles;
        for (int i = 0; i < count; ++i)
            handles.emplace_back(*this, prefix + std::to_string(i));
        return handles;
    }
    bool has(std::string_view name) const { return items.contains(name); }
    /// Throws when no object has the name, or more than one.
    QQuickItem& item(std::string_view name) const;
    QQuickItem& root() const { return *rootItem; }

    /// Replaces this scene with a new one when the frame ends, or later if something holds the store.
    void reload();
    /// Expires as soon as the scene begins to be torn down.
    std::weak_ptr<void> lifetime() const { return alive; }

    Engine& engine;
    Tweens tweens;

private:
    struct Member {
        std::unique_ptr<Component> component;
        const std::type_info* type;
    };

    void adopt(std::unique_ptr<Component> component, const std::type_info& type);
    Component& find(const std::type_info& type) const;

    std::unique_ptr<QQuickItem> rootItem;
    std::map<std::string, QQuickItem*, std::less<>> items; ///< null for a name that is used twice
    std::vector<Member> members;
    std::shared_ptr<void> alive = std::make_shared<bool>();
};

} // namespace morqi
