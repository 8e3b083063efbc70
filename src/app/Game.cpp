/*
 * Sets the game up once, and builds its scene whenever the engine asks for one. The constructor
 * takes over the tables and texts, adopts a stage that may already be loading, and gives the
 * engine a callback to buildScene. Each call makes a new Scene from the stage's QML, dressed in
 * the first values from firstLook, then adds the components and last wires the controls, which
 * need both.
 */
#include "app/Game.h"

#include "app/wiring/Wiring.h"
#include "engine/view/Words.h"
#include "game/tank/AquariumController.h"

namespace morqi {
namespace {

// Used both to begin loading and to build, so that what was loaded early is the scene that is then
// built.
constexpr const char* kScene = "qrc:/MorQi/Main.qml";

} // namespace

std::unique_ptr<view::Stage> Game::prepareStage() {
    return std::make_unique<view::Stage>(QUrl(kScene));
}

Game::Game(const Platform& platform, Content content, std::unique_ptr<view::Stage> preparedStage)
    : tables(std::move(content.tables)), texts(std::move(content.texts)), backgroundObserver(platform.device),
      deepLinks(platform.device, platform.store), services{platform, tables, texts, backgroundObserver},
      ownStage(std::move(preparedStage)), stage(*ownStage),
      engine(platform.store, [this](Engine&) { return buildScene(); }) {
    const Language language = platform.device.language();
    for (const FontFace& face : tables.fonts.faces)
        view::composeFont(face.name, face.families);
    stage.speak(texts, language, tables.fonts.fontlist[language]);
}

std::vector<view::Stage::FirstValue> Game::firstLook() const {
    const Aquarium& theme = tables.backGround.AquariumList.at(
        AquariumController::knownTheme(tables, services.store.get(key::ThemeID)));
    const QColor water(
        QString::fromStdString(AquariumController::waterColour(theme, services.clock.now().hour())));
    return {{"BackgroundImage", "art", QString::fromStdString(theme.BackGroundSprite)},
            {"SandImage", "art", QString::fromStdString(theme.SandSprite)},
            {"FooderSpace", "color", QColor(QString::fromStdString(theme.SandColor))},
            {"HeaderSpace", "color", water},
            {"WaterColorImage", "color", water}};
}

std::unique_ptr<Scene> Game::buildScene() {
    auto scene = std::make_unique<Scene>(engine, stage.build(QUrl(kScene), firstLook()));
    addComponents(*scene);
    wireControls({*scene, services});
    return scene;
}

} // namespace morqi
