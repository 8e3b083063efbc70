#pragma once
// Everything that a scene reload builds anew: the objects on the canvas, the components and the tweens.

#include "engine/Tween.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

class QObject;
class QQuickItem;

namespace morqi {
namespace view {
class LazyItem;
}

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
    // Parts of the scene that are rarely seen, such as most pages, wait to be built until they are first
    // seen or until an object in them is asked for by name. A name that is not built yet builds the waiting
    // parts one by one, in the order of the tree, until it is found; a name that no object has builds them
    // all, so the rules ask only for names that they know to exist.
    bool has(std::string_view name) const;
    /// Throws when no object has the name, or more than one.
    QQuickItem& item(std::string_view name) const;
    /// The object of that name if it is built already, and null if it is not. Throws when more than one has
    /// the name.
    QQuickItem* builtItem(std::string_view name) const;
    bool isWaiting() const { return !waiting.empty(); }
    /// Calls `bind` with the object of that name when a waiting part that holds it is built, in the order of
    /// the calls. What is still waiting goes with the scene.
    void whenBuilt(std::string name, std::function<void(QQuickItem&)> bind);
    /// Keeps a write of one kind to the object of that name until it is built, and then makes it after the
    /// binding, and after the writes of other kinds that came before it. It replaces an earlier write of the
    /// same kind to the same object, through whichever handle.
    void whenBuilt(std::string_view name, std::string_view kind, std::function<void(QQuickItem&)> write);
    /// Builds every part that waits, and throws, naming them, if a name that was asked for belongs to no
    /// object, or to more than one.
    void buildEverything();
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
    /// Learns the names at and under `part`, binds what waits for them, and notes the parts in it that wait,
    /// at the place `at` in the list of them.
    void learn(QQuickItem& part, std::ptrdiff_t at) const;
    /// Learns the part's names when it is built.
    void awaitBuilding(view::LazyItem& part) const;
    /// Returns the name.
    std::string learnName(QQuickItem& item) const;
    /// Binds the handles that wait for the object of that name, and makes the writes that wait for it.
    void bindAwaited(QQuickItem& item, std::string_view name) const;
    /// Builds the first part that waits, if any does.
    bool buildOne() const;

    std::unique_ptr<QQuickItem> rootItem;
    // The names are learnt as the parts that hold them are built, which asking for one may do.
    mutable std::map<std::string, QQuickItem*, std::less<>> items; ///< null for a name that is used twice
    mutable std::vector<view::LazyItem*> waiting;                  ///< in the order of the tree
    mutable std::multimap<std::string, std::function<void(QQuickItem&)>, std::less<>> awaited;
    struct Write {
        std::string kind;
        std::function<void(QQuickItem&)> make;
    };
    mutable std::map<std::string, std::vector<Write>, std::less<>> writesAwaited; ///< by name, in order
    mutable std::set<std::string, std::less<>> namesAsked; ///< to check them all once everything is built
    /// Hears the waiting parts being built; it goes before the objects do.
    std::unique_ptr<QObject> builtListener;
    std::vector<Member> members;
    std::shared_ptr<void> alive = std::make_shared<bool>();
};

} // namespace morqi
