#pragma once
// The whole game on a given platform: its window, its frame loop and what outlives a scene.

#include "engine/Engine.h"
#include "engine/view/Stage.h"
#include "game/core/ApplicationBackgroundObserver.h"
#include "game/core/ProcessDeepLinkMngr.h"
#include "game/core/Services.h"
#include "game/core/Tables.h"
#include "game/ui/SaveTrouble.h"

namespace morqi {

class Game {
public:
    struct Content {
        Tables tables;
        Texts texts;

        /// Throws when a table or a text does not load.
        static Content load() { return {Tables::load(), Texts::load()}; }
    };

    /// A stage that has begun loading the game's scene. Made before the game, it loads while the rest of
    /// the platform is set up.
    static std::unique_ptr<view::Stage> prepareStage();

    /// The first scene waits for `engine.loadScene()`.
    explicit Game(const Platform& platform, Content content = Content::load(),
                  std::unique_ptr<view::Stage> preparedStage = prepareStage());

private:
    /// The scene is built in the saved theme and the water of the hour, as the tank's rules will show
    /// them as they start, so that its scenery, recoloured for that light, is drawn once, and not first as
    /// the first theme in daylight. Should the rules choose otherwise, it is drawn again.
    std::vector<view::Stage::FirstValue> firstLook() const;
    std::unique_ptr<Scene> buildScene();
    void addComponents(Scene& scene);

    const Tables tables;
    const Texts texts;
    ApplicationBackgroundObserver backgroundObserver;
    ProcessDeepLinkMngr deepLinks;
    SaveTrouble::Acknowledged saveTroubleAcknowledged;
    const Services services;

    const std::unique_ptr<view::Stage> ownStage;

public:
    // Last, so that the scene goes before anything that it uses.
    view::Stage& stage;
    Engine engine;
};

} // namespace morqi
