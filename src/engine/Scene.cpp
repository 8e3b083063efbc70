#include "engine/Scene.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/view/Items.h"
#include "engine/view/LazyItem.h"

namespace morqi {

Scene::Scene(Engine& engine, std::unique_ptr<QQuickItem> root)
    : engine(engine), rootItem(std::move(root)), builtListener(std::make_unique<QObject>()) {
    learn(*rootItem, 0);
}

Scene::~Scene() {
    // A page that is built from now on binds nothing for the components that are going.
    builtListener.reset();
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

bool Scene::has(std::string_view name) const {
    while (!items.contains(name))
        if (!buildOne())
            return false;
    return true;
}

QQuickItem& Scene::item(std::string_view name) const {
    if (!namesAsked.contains(name))
        namesAsked.emplace(name);
    if (!has(name))
        throw std::runtime_error("the scene has no object named \"" + std::string(name) + '"');
    return *builtItem(name);
}

QQuickItem* Scene::builtItem(std::string_view name) const {
    const auto entry = items.find(name);
    if (entry == items.end())
        return nullptr;
    if (!entry->second)
        throw std::runtime_error("the scene has more than one object named \"" + std::string(name) + '"');
    // While a part is being learnt, a name can be known before what waits for it is bound; that goes first.
    if (awaited.contains(name) || writesAwaited.contains(name))
        bindAwaited(*entry->second, name);
    return entry->second;
}

void Scene::whenBuilt(std::string name, std::function<void(QQuickItem&)> bind) {
    namesAsked.insert(name);
    awaited.emplace(std::move(name), std::move(bind));
}

void Scene::whenBuilt(std::string_view name, std::string_view kind, std::function<void(QQuickItem&)> write) {
    auto entry = writesAwaited.find(name);
    if (entry == writesAwaited.end())
        entry = writesAwaited.emplace(std::string(name), std::vector<Write>()).first;
    std::erase_if(entry->second, [kind](const Write& earlier) { return earlier.kind == kind; });
    entry->second.push_back({std::string(kind), std::move(write)});
}

void Scene::buildEverything() {
    while (buildOne()) {
    }
    std::string problems;
    for (const std::string& name : namesAsked)
        if (const auto entry = items.find(name); entry == items.end() || !entry->second)
            problems += (problems.empty() ? "" : ", ") + ('"' + name + '"');
    if (!problems.empty())
        throw std::runtime_error("the scene has no single object for the names " + problems);
}

void Scene::learn(QQuickItem& part, std::ptrdiff_t at) const {
    std::vector<std::pair<QQuickItem*, std::string>> named;
    std::vector<view::LazyItem*> parts;
    view::forEachItem(part, [&](QQuickItem& item) {
        if (auto* lazy = qobject_cast<view::LazyItem*>(&item); lazy && lazy->awaitsNames()) {
            parts.push_back(lazy);
            awaitBuilding(*lazy);
        }
        if (!item.objectName().isEmpty())
            named.emplace_back(&item, learnName(item));
    });
    waiting.insert(waiting.begin() + std::min<std::ptrdiff_t>(at, std::ssize(waiting)), parts.begin(),
                   parts.end());
    // Only now, with the part's every name learnt, since binding may ask for more of them.
    for (const auto& [item, name] : named)
        bindAwaited(*item, name);
}

void Scene::awaitBuilding(view::LazyItem& part) const {
    QObject::connect(&part, &view::LazyItem::lookBuilt, builtListener.get(),
                     [this, lazy = &part](QQuickItem* look) {
                         // The parts inside it wait in its place, so that the waiting parts stay in the order
                         // of the tree.
                         const auto place = std::ranges::find(waiting, lazy);
                         const auto index = place - waiting.begin();
                         if (place != waiting.end())
                             waiting.erase(place);
                         learn(*look, index);
                     });
    QObject::connect(&part, &QObject::destroyed, builtListener.get(),
                     [this, lazy = &part] { std::erase(waiting, lazy); });
}

std::string Scene::learnName(QQuickItem& item) const {
    std::string name = item.objectName().toStdString();
    const auto [entry, isNew] = items.emplace(name, &item);
    if (!isNew)
        entry->second = nullptr;
    // Some objects, such as the lines of a list, come and go with what is in view.
    QObject::connect(&item, &QObject::destroyed, builtListener.get(), [this, dying = &item, name] {
        if (const auto gone = items.find(name); gone != items.end() && gone->second == dying)
            items.erase(gone);
    });
    return name;
}

void Scene::bindAwaited(QQuickItem& item, std::string_view name) const {
    // One that fails, such as a check of the object's kind, is reported and leaves the others be. What they
    // add for the same object, through a handle that was not bound yet, is made in another round; by then
    // every handle to it is bound.
    while (awaited.contains(name) || writesAwaited.contains(name)) {
        const auto [first, last] = awaited.equal_range(name);
        std::vector<std::function<void(QQuickItem&)>> binds;
        for (auto entry = first; entry != last; ++entry)
            binds.push_back(std::move(entry->second));
        awaited.erase(first, last);
        for (const auto& bind : binds)
            engine.contain([&] { bind(item); });
        if (const auto writes = writesAwaited.find(name); writes != writesAwaited.end()) {
            const std::vector<Write> made = std::move(writes->second);
            writesAwaited.erase(writes);
            for (const Write& write : made)
                engine.contain([&] { write.make(item); });
        }
    }
}

bool Scene::buildOne() const {
    if (waiting.empty())
        return false;
    // Building it tells the listener, which learns the look's names and takes the part off the list.
    view::LazyItem* next = waiting.front();
    next->build();
    std::erase(waiting, next);
    return true;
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
