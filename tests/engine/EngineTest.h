/*
 * Gives a test a temporary folder of QML files, a store, a stage and an engine that builds its
 * scene from those files. SetUp writes the files before it loads the scene, and the factory handed
 * to the engine adds a Probe to the scene it makes. Tests then step the engine by whole frames and
 * look at the outcome through handles or the probe's records. Failures that the engine swallows
 * gather in problems, which must be empty when a test ends.
 */
#pragma once
// The engine on a small scene of its own, with one component that notes what happens to it.

#include "engine/view/Stage.h"
#include "harness/Playthrough.h"

#include <gmock/gmock.h>

namespace morqi {

class Probe : public Component {
public:
    using Component::Component;

    void onSceneLoad() override { hooks.emplace_back("load"); }
    void onStart() override { hooks.emplace_back("start"); }
    void fixedUpdate() override {
        ++fixedSteps;
        note("fixed");
    }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }

    // Keeps only the pointer to word, so the text must outlive the function, as a literal does.
    // Going through reply is what lets a call be dropped once the scene has been reloaded.
    std::function<void()> listener(const char* word) {
        return reply<>([this, word] { note(word); });
    }

    std::vector<std::string> hooks;
    // While this is null, note does nothing. The Probe of a reloaded scene starts with null again.
    std::vector<std::string>* trace = nullptr;
    int fixedSteps = 0;

private:
    void note(const char* word) const {
        if (trace)
            trace->emplace_back(word);
    }
};

class EngineTest : public testing::Test {
protected:
    // Objects inside the look of a LazyItem, such as sock and trunk, do not exist until that look
    // is built.
    static constexpr const char* kScene = R"(
        import QtQuick
        import MorQi
        Item {
            width: 1080; height: 1920
            Node { objectName: "box"; localX: 0; width: 100; height: 100 }
            Node {
                objectName: "shelf"; localX: 192; localY: -384; scaleX: -2; scaleY: 2; width: 400; height: 200
                Node { objectName: "book"; localX: 48; localY: 96 }
            }
            Item { objectName: "twin" }
            Item { objectName: "twin" }
            Rig {
                objectName: "fish"
                property string texture
                property real speed
                Param { name: "eyes"; momentary: true }
                Repeater { model: ["hat"]; Item { Param { name: modelData } } }
                Rig { Param { name: "inner" } }
            }
            Item {
                objectName: "template"
                property Component blueprint: Node { Node { objectName: "part" } }
            }
            LazyItem {
                objectName: "drawer"; visible: false; holdsNames: true
                look: Item {
                    Item { objectName: "sock"; property string text: "plain"; signal tapped }
                    Item { objectName: "tag"; property string text }
                    LazyItem { holdsNames: true; look: Item { objectName: "lining" } }
                }
            }
            LazyItem {
                objectName: "attic"; visible: false; holdsNames: true
                look: Item { objectName: "trunk" }
            }
            LazyItem { objectName: "shed"; source: "Shed.qml"; holdsNames: true }
        })";
    static constexpr const char* kShed = R"(
        import QtQuick
        Item { Item { objectName: "rake" } })";

    void SetUp() override {
        Files(folder.path()).replace("Scene.qml", kScene);
        Files(folder.path()).replace("Shed.qml", kShed);
        engine.loadScene();
    }
    // A test that expects a swallowed failure must collect it with takeProblems, which also
    // empties the list.
    void TearDown() override { EXPECT_THAT(takeProblems(), testing::IsEmpty()); }

    // Fetched anew on each call, because a reload puts another Probe in place of the old one.
    Probe& probe() const { return engine.scene().get<Probe>(); }
    SceneObject object(std::string_view name) const { return {engine.scene(), name}; }
    void frames(int count) {
        while (count-- > 0)
            engine.step(Playthrough::kFrame);
    }
    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }

    std::vector<std::string> trace;
    std::vector<std::string> problems;
    // The order of the members from here on matters: the store's file lies in the folder, and the
    // engine uses both the store and the stage. Destruction runs the other way round.
    TempFolder folder;
    Store store{folder.path() / "save.db"};
    Texts texts;
    // The comma makes sure the application exists before the stage is constructed.
    view::Stage stage{(ensureApplication(), texts), Language::English, ""};
    Engine engine{store, [this](Engine& owner) {
                      const auto file = QUrl::fromLocalFile((folder.path() / "Scene.qml").c_str());
                      auto scene = std::make_unique<Scene>(owner, stage.build(file));
                      scene->add<Probe>();
                      return scene;
                  }};
    Subscription failures =
        engine.failureSwallowed.subscribe([this](const std::string& line) { problems.push_back(line); });
};

} // namespace morqi
