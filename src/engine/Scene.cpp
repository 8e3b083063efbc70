#include "engine/Scene.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/view/Items.h"

namespace morqi {

Scene::Scene(Engine& engine, std::unique_ptr<QQuickItem> root) : engine(engine), rootItem(std::move(root)) {
    view::forEachItem(*rootItem, [this](QQuickItem& item) {
        if (item.objectName().isEmpty())
            return;
        const auto [entry, isNew] = items.emplace(item.objectName().toStdString(), &item);
        if (!isNew)
            entry->second = nullptr;
    });
}

Scene::~Scene() {
    alive.reset();
    // Routines go first, while everything that their locals refer to still stands.
    for (const Member& member : members)
        member.component->stopAllRoutines();
    engine.routines.sweep();
    while (!members.empty())
        members.pop_back();
}

void Scene::broadcast(void (Component::*hook)()) {
    // By index, because a hook may add components.
    for (std::size_t i = 0; i < members.size(); ++i)
        engine.contain([&] { (*members[i].component.*hook)(); });
}

QQuickItem& Scene::item(std::string_view name) const {
    const auto entry = items.find(name);
    if (entry == items.end())
        throw std::runtime_error("the scene has no object named \"" + std::string(name) + '"');
    if (!entry->second)
        throw std::runtime_error("the scene has more than one object named \"" + std::string(name) + '"');
    return *entry->second;
}

void Scene::reload() {
    engine.requestReload();
}

void Scene::adopt(std::unique_ptr<Component> component, const std::type_info& type) {
    members.push_back({std::move(component), &type});
}

Component& Scene::find(const std::type_info& type) const {
    for (const Member& member : members)
        if (*member.type == type)
            return *member.component;
    throw std::runtime_error(std::string("the scene has no component of the type ") + type.name());
}

} // namespace morqi
