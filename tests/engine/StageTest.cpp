#include "engine/view/Stage.h"
#include "harness/Playthrough.h"
#include "harness/TempFolder.h"
#include "platform/Files.h"

#include <QColor>
#include <QJSValue>
#include <gtest/gtest.h>

namespace morqi {
namespace {

// The first values are in place before any binding is worked out: a binding that reads one is worked out
// once, and the first time with that value.
TEST(Stage, AFirstValueIsWhatTheBindingsOfTheBuildReadFirst) {
    TempFolder folder;
    Files(folder.path()).replace("Tank.qml", R"(
        import QtQuick
        Item {
            property var readings: []
            property color light: { readings.push(water.color.toString()); return water.color; }
            Rectangle { id: water; objectName: "water"; color: "red" }
        })");
    const QUrl file = QUrl::fromLocalFile((folder.path() / "Tank.qml").c_str());
    ensureApplication();
    view::Stage stage(Texts(), Language::English, "");

    const std::vector<view::Stage::FirstValue> evening{{"water", "color", QColor("navy")}};
    const std::unique_ptr<QQuickItem> tank = stage.build(file, evening);
    EXPECT_EQ(tank->property("light").value<QColor>(), QColor("navy"));
    EXPECT_EQ(tank->property("readings").value<QJSValue>().toVariant().toStringList().join(' ').toStdString(),
              "#000080");

    const std::vector<view::Stage::FirstValue> unknown{{"sand", "color", QColor("navy")}};
    EXPECT_THROW(stage.build(file, unknown), std::runtime_error);
    const std::vector<view::Stage::FirstValue> misspelt{{"water", "colour", QColor("navy")}};
    EXPECT_THROW(stage.build(file, misspelt), std::runtime_error);
}

} // namespace
} // namespace morqi
