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
            Rectangle { objectName: "sky"; color: Qt.rgba(1, 0, 0, 1) }
        })");
    const QUrl file = QUrl::fromLocalFile((folder.path() / "Tank.qml").c_str());
    ensureApplication();
    view::Stage stage(Texts(), Language::English, "");

    const std::vector<view::Stage::FirstValue> evening{{"water", "color", QColor("navy")}};
    const auto lightOf = [&] {
        const std::unique_ptr<QQuickItem> tank = stage.build(file, evening);
        return tank->property("readings")
            .value<QJSValue>()
            .toVariant()
            .toStringList()
            .join(' ')
            .toStdString();
    };
    EXPECT_EQ(lightOf(), "#000080");

    // A value with nothing to take it, or that a binding overwrites, fails the build, and the next build
    // is whole.
    for (const view::Stage::FirstValue& refused : {view::Stage::FirstValue{"sand", "color", QColor("navy")},
                                                   {"water", "colour", QColor("navy")},
                                                   {"sky", "color", QColor("navy")}}) {
        SCOPED_TRACE(refused.objectName.toStdString() + "." + refused.property);
        EXPECT_THROW(stage.build(file, std::span(&refused, 1)), std::runtime_error);
        EXPECT_EQ(lightOf(), "#000080");
    }
}

} // namespace
} // namespace morqi
