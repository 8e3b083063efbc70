#include "app/Game.h"

#include "app/wiring/Wiring.h"

namespace morqi {
namespace {

constexpr const char* kScene = "qrc:/MorQi/Main.qml";

} // namespace

std::unique_ptr<view::Stage> Game::prepareStage() {
    auto stage = std::make_unique<view::Stage>();
    stage->prepare(QUrl(kScene));
    return stage;
}

Game::Game(const Platform& platform, Content content, std::unique_ptr<view::Stage> preparedStage)
    : tables(std::move(content.tables)), texts(std::move(content.texts)), backgroundObserver(platform.device),
      deepLinks(platform.device, platform.store), services{platform, tables, texts, backgroundObserver},
      ownStage(std::move(preparedStage)), stage(*ownStage),
      engine(platform.store, [this](Engine&) { return buildScene(); }) {
    const Language language = platform.device.language();
    stage.speak(texts, language, tables.fonts.fontlist[language]);
}

std::unique_ptr<Scene> Game::buildScene() {
    auto scene = std::make_unique<Scene>(engine, stage.build(QUrl(kScene)));
    addComponents(*scene);
    wireControls({*scene, services});
    return scene;
}

} // namespace morqi
