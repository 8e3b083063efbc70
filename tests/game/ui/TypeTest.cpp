#include "harness/GameTest.h"

#include <QFont>
#include <QGlyphRun>
#include <QQuickItem>
#include <QRawFont>
#include <QTextLayout>

#include <set>

namespace morqi {
namespace {

using Type = GameTest;

/// The families that draw the characters from `from`, `length` long, of a line set in that font.
std::set<std::string> familiesOf(const QString& line, const QFont& font, int from, int length) {
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> families;
    for (const QGlyphRun& run : layout.glyphRuns(from, length))
        families.insert(run.rawFont().familyName().toLower().toStdString());
    return families;
}

// The kana and Chinese faces have Latin letters of their own, which would stand out beside
// the rounded ones of the rest of the game. So in every language the header's "MorQi" and its figures come
// from the rounded Latin face, and only the rest of a line from the language's own.
TEST_F(Type, LatinLettersAndFiguresOfEveryLanguageAreSetInTheRoundedFaceAndTheRestInTheLanguagesOwn) {
    using enum Language;
    const struct {
        Language spoken;
        const char* words;
        const char* latinFace;
        const char* face;
    } cases[] = {{Japanese, "モルキのきおく", "quicksand medium", "motoyalmaru"},
                 {SimplifiedChinese, "回忆", "quicksand", "noto sans cjk sc"},
                 {TraditionalChinese, "回憶", "quicksand", "noto sans cjk tc"},
                 {English, "", "quicksand", ""}};
    for (const auto& [spoken, words, latinFace, face] : cases) {
        SCOPED_TRACE(static_cast<int>(spoken));
        device.spoken = spoken;
        start(adult());
        for (const char* label : {"nameText", "MorqiPointText"}) {
            const QQuickItem& item = object(label).item();
            const QString latin = item.property("text").toString();
            const QString line = latin + ' ' + QString::fromUtf8(words);
            const QFont font = item.property("font").value<QFont>();
            EXPECT_THAT(familiesOf(line, font, 0, static_cast<int>(latin.size())),
                        testing::ElementsAre(latinFace))
                << label;
            EXPECT_THAT(familiesOf(line, font, static_cast<int>(latin.size()) + 1,
                                   static_cast<int>(line.size() - latin.size() - 1)),
                        testing::Each(std::string(face)))
                << label;
        }
    }
}

} // namespace
} // namespace morqi
