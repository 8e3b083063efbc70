/*
 * Loads a scene of texts in place of the usual one and checks the font size that each arrives at.
 * The expected fit is measured separately with Qt's font metrics, so the tests do not depend on
 * exact sizes for a given font. Sizes are read straight after a change, without stepping a frame,
 * so a visible text has to be fitted at once.
 */
#include "EngineTest.h"

#include <QFontMetricsF>
#include <QQuickItem>

namespace morqi {
namespace {

// Texts that shrink to fit their boxes: each must end at the largest size that fits, within its bounds.
class TextFit : public EngineTest {
protected:
    // The boxes press in different ways: "long" and "padded" run out of width, "low" out of
    // height, and "floor" fits at no size it is allowed.
    static constexpr const char* kTexts = R"(
        import QtQuick
        import MorQi
        Item {
            width: 1080; height: 1920
            LazyText { objectName: "short"; width: 600; height: 80; shrinksFrom: 40; text: "Food" }
            LazyText { objectName: "long"; width: 300; height: 80; shrinksFrom: 40; minimumPixelSize: 8
                       text: "Everything that the creature ever ate" }
            LazyText { objectName: "padded"; width: 300; height: 80; leftPadding: 40; rightPadding: 40
                       shrinksFrom: 40; minimumPixelSize: 8; text: "Everything that it ate" }
            LazyText { objectName: "low"; width: 900; height: 30; shrinksFrom: 60; minimumPixelSize: 8
                       text: "Low" }
            LazyText { objectName: "floor"; width: 40; height: 80; shrinksFrom: 40; minimumPixelSize: 20
                       text: "Far too long for its box at any size" }
            LazyText { objectName: "lines"; width: 400; height: 200; shrinksFrom: 40; minimumPixelSize: 8
                       text: "First line\nand a rather longer second line" }
            LazyText { objectName: "wrapped"; width: 300; height: 80; shrinksFrom: 40; wrapMode: Text.Wrap
                       text: "Words that wrap" }
            Item {
                visible: false
                LazyText { objectName: "unseen"; width: 100; height: 80; shrinksFrom: 40; text: "Not yet" }
            }
        })";

    // Replaces the base SetUp without calling it, so Shed.qml is not written; the check for
    // problems in TearDown still applies.
    void SetUp() override {
        Files(folder.path()).replace("Scene.qml", kTexts);
        engine.loadScene();
    }

    // Throws on a missing name, so that a typing error ends the test instead of dereferencing
    // null.
    QQuickItem& item(const char* name) const {
        auto* found = engine.scene().root().findChild<QQuickItem*>(name);
        if (!found)
            throw std::runtime_error(std::string("no ") + name);
        return *found;
    }
    // Qt gives -1 here for a font that has no pixel size set.
    static int pixelSize(const QQuickItem& text) { return text.property("font").value<QFont>().pixelSize(); }

    /// Whether the text fits its box, less its padding, at that size.
    static bool fitsAt(const QQuickItem& text, int size) {
        // A copy, so trying out a size leaves the item as it is.
        QFont font = text.property("font").value<QFont>();
        font.setPixelSize(size);
        const QFontMetricsF metrics(font);
        // An empty text still yields one line, so its height is counted.
        const QStringList lines = text.property("text").toString().split('\n');
        qreal widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        // For "padded" this leaves 300 - 40 - 40 = 220. Padding above and below is not taken into
        // account.
        const qreal room =
            text.width() - text.property("leftPadding").toReal() - text.property("rightPadding").toReal();
        return widest <= room && metrics.height() * static_cast<qreal>(lines.size()) <= text.height();
    }
};

TEST_F(TextFit, EachTextTakesTheLargestSizeThatFitsBetweenItsBounds) {
    // "floor" is left out because it overflows even at its smallest size.
    for (const char* name : {"short", "long", "padded", "low", "lines"}) {
        SCOPED_TRACE(name);
        const QQuickItem& text = item(name);
        const int size = pixelSize(text);
        const int largest = text.property("shrinksFrom").toInt();
        EXPECT_TRUE(fitsAt(text, size)) << size;
        if (size < largest) {
            // One size larger must overflow, which proves the fit is the largest and not merely
            // one that fits.
            EXPECT_FALSE(fitsAt(text, size + 1)) << size;
        }
    }
    EXPECT_EQ(pixelSize(item("short")), 40);
    EXPECT_LT(pixelSize(item("long")), 40);
    EXPECT_LT(pixelSize(item("padded")), pixelSize(item("long")) + 8);
    // With 900 to spare in width, it is the height of 30 that limits this one.
    EXPECT_LT(pixelSize(item("low")), 30);
    EXPECT_EQ(pixelSize(item("floor")), 20) << "it stops at its smallest size";
}

TEST_F(TextFit, ANewTextOrBoxIsFittedAgainAndWrappedTextIsLeftToQt) {
    QQuickItem& text = item("short");
    text.setProperty("text", "A much longer word than before, for the same box");
    EXPECT_LT(pixelSize(text), 40);
    text.setProperty("text", "Food");
    // Back at the full size: fitting starts over from shrinksFrom, not from the size it had shrunk
    // to.
    EXPECT_EQ(pixelSize(text), 40);
    text.setWidth(40);
    EXPECT_LT(pixelSize(text), 40);
    // At a width of 40 the text may reach its smallest size before it fits, so either outcome is
    // accepted.
    EXPECT_TRUE(fitsAt(text, pixelSize(text)) ||
                pixelSize(text) == text.property("minimumPixelSize").toInt());

    EXPECT_EQ(item("wrapped").property("fontSizeMode").toInt(), 3) << "Text.Fit";
    // Qt's own fitting shrinks what is drawn but leaves the font property at the size that was
    // set.
    EXPECT_EQ(pixelSize(item("wrapped")), 40);
}

TEST_F(TextFit, AnUnseenTextIsNotLaidOutUntilItIsShown) {
    QQuickItem& text = item("unseen");
    // Zero or less means that no pixel size has been chosen yet.
    EXPECT_LE(pixelSize(text), 0);
    // Showing the parent is enough, as visibility in Qt Quick passes down to the children.
    text.parentItem()->setVisible(true);
    EXPECT_TRUE(fitsAt(text, pixelSize(text)));
}

} // namespace
} // namespace morqi
