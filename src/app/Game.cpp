#include "app/Game.h"

#include "app/wiring/Wiring.h"

namespace morqi {
namespace {

constexpr const char* kScene = "qrc:/MorQi/Main.qml";

} // namespace

Game::Game(const Platform& platform, Content content)
    : tables(std::move(content.tables)), texts(std::move(content.texts)), backgroundObserver(platform.device),
      deepLinks(platform.device, platform.store), services{platform, tables, texts, backgroundObserver},
      stage(texts, platform.device.language(), tables.fonts.fontlist[platform.device.language()]),
      engine(platform.store, [this](Engine&) { return buildScene(); }) {
    stage.prepare(QUrl(kScene));
}

std::unique_ptr<Scene> Game::buildScene() {
    auto scene = std::make_unique<Scene>(engine, stage.build(QUrl(kScene)));
    addComponents(*scene);
    wireControls({*scene, services});
    return scene;
}

} // namespace morqi
