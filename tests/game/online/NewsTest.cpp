/*
 * Follows the news panel from the notice file on the server to the page in the web view. The first
 * tests use a fake view and check versions, languages, messages from the page and the notes shown
 * while it loads or fails. The RealNews tests load a page from a local server into the real web
 * engine and click in it. A notice opens by itself when its version is higher than the saved one;
 * opening it with the button leaves that version alone.
 */
#include "engine/view/Items.h"
#include "harness/GameTest.h"
#include "harness/Online.h"
#include "harness/Outside.h"
#include "harness/TestServer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fstream>

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using News = GameTest;

TEST_F(News, ANewerNoticeOpensByItselfOnce) {
    http.answer(kNoticeFile, R"({"ver":6,"okimono_ver":0,"other":[]})");
    allowDebugging();
    start(adult().with(key::NewsVersion, 5));
    EXPECT_TRUE(shown("NewsPanel"));
    EXPECT_TRUE(webViews.visible);
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("CallOnLoaded[" + settings.serviceHost +
                                                          "/morqi_app/notice/notice.html?en]")));
    // Saved once the notice has opened by itself, which is why the restart below stays quiet.
    EXPECT_EQ(saved(key::NewsVersion), 6);
    // The open panel covers the tabs.
    EXPECT_FALSE(tryTap("tab0"));
    pressEscape();
    EXPECT_FALSE(shown("NewsPanel"));
    EXPECT_FALSE(webViews.visible);

    restart();
    EXPECT_FALSE(shown("NewsPanel"));
    EXPECT_EQ(webViews.loaded.size(), 1U);
}

// A new game loads its scene more than once. The notice must still be open after that, with its
// page loaded only once.
TEST_F(News, ANewGamesReloadsDoNotTakeItsFirstNoticeAway) {
    http.answer(kNoticeFile, R"({"ver":1,"okimono_ver":0})");
    start(Save());
    wait(3s);
    EXPECT_EQ(webViews.loaded.size(), 1U);
    tap("NewsPanelBack");
    tap("HowUsePanelBack");
}

TEST_F(News, TheButtonOpensThePageInThePlayersLanguageAndAdvancesNoVersion) {
    using enum Language;
    settings.serviceHost = "https://service.test";
    for (const auto& [spoken, word] : {std::pair{Japanese, "ja"},
                                       {SimplifiedChinese, "kan"},
                                       {TraditionalChinese, "han"},
                                       {English, "en"}}) {
        device.spoken = spoken;
        // The fake keeps its list from one language to the next.
        webViews.loaded.clear();
        http.answer(kNoticeFile, R"({"ver":0,"okimono_ver":0})");
        start(adult());
        // Published after the start, so the button must fetch the file again to learn of it.
        http.answer(kNoticeFile, R"({"ver":1,"okimono_ver":2})");
        tap("newsButton");
        wait(300ms);
        EXPECT_TRUE(shown("NewsPanel"));
        EXPECT_THAT(webViews.loaded,
                    ElementsAre(settings.serviceHost + "/morqi_app/notice/notice.html?" + word));
        // Still 0, so that the same notice will open by itself at the next start; the ornament
        // version does advance.
        EXPECT_EQ(saved(key::NewsVersion), 0);
        EXPECT_EQ(saved(key::OkimonoVersion), 2);
    }
}

// Whether the file is absent, refused, cut off or wrongly typed, the button goes and the saved
// version stays.
TEST_F(News, ANoticeFileThatCannotBeHadHidesTheButtonAndChangesNothing) {
    const auto expectNoNews = [this] {
        start(adult());
        EXPECT_FALSE(shown("newsButton"));
        EXPECT_FALSE(shown("NewsPanel"));
        EXPECT_EQ(saved(key::NewsVersion), 0);
    };
    http.forget(kNoticeFile);
    expectNoNews();
    http.answerWithStatus(kNoticeFile, 500);
    expectNoNews();
    // The number with eleven digits does not fit an int. The file padded with blanks is good JSON
    // and fails by its length alone, and the nested one would take a recursive parser 30,000
    // levels deep.
    for (const std::string& body :
         std::vector<std::string>{R"({"ver":6,"okim)", "null", R"({"ver":6,"okimono_ver":"new"})",
                                  R"({"ver":99999999999})", R"({"ver":6})" + std::string(1 << 20, ' '),
                                  R"({"ver":)" + std::string(30'000, '[') + std::string(30'000, ']') + '}'}) {
        SCOPED_TRACE(body.substr(0, 40));
        http.answer(kNoticeFile, body);
        expectNoNews();
    }
}

// Messages are read once a frame. The first "close" is overwritten by the link posted in the same
// frame, so the panel stays open.
TEST_F(News, OnlyAFramesLastMessageCountsAndOnlyWebLinksOpen) {
    http.answer(kNoticeFile, R"({"ver":1})");
    start(adult());
    webViews.post("close");
    // "Close" with a capital is no command, and a file link is not passed on to the device.
    for (const char* message : {"url=https://example.org/a", "Close", "url=file:///etc/passwd"}) {
        webViews.post(message);
        frames(2);
    }
    EXPECT_THAT(device.opened, ElementsAre("https://example.org/a"));
    EXPECT_TRUE(shown("NewsPanel"));

    webViews.post("close");
    frames(1);
    EXPECT_FALSE(shown("NewsPanel"));
    EXPECT_FALSE(webViews.visible);
}

TEST_F(News, TheListIsAsHighAsItsRows) {
    allowDebugging();
    start(adult());
    const auto heightWhenOpened = [this] {
        tapDebug("News", "Open without page");
        wait(300ms);
        return object("newsDataPositionObj").height();
    };
    tapDebug("News", "Add a row");
    const float height = heightWhenOpened();
    // With a single row, the list is that row's height plus a fixed 450; without rows it is 100.
    EXPECT_EQ(height, object("value").height() + 450);
    tapDebug("News", "Clear the rows");
    EXPECT_EQ(heightWhenOpened(), 100);
}

TEST_F(News, WhileThePageLoadsOrWhenItFailsAPageOfOurOwnSaysSoInThePlayersWordsAndLeadsBack) {
    using enum Language;
    using enum WebView::Page;
    const struct {
        Language spoken;
        WebView::Page page;
        const char* note;
        const char* words;
    } cases[] = {
        {English, Loading, "newsLoading", "Calling Headquarters…"},
        {Japanese, Loading, "newsLoading", "本部に問いあわせ中…"},
        {English, Failed, "newsFailed", "The news could not be loaded.\nPlease try again later."},
        {SimplifiedChinese, Failed, "newsFailed", "公告加载失败。\n请稍后再试。"},
        {TraditionalChinese, Failed, "newsFailed", "公告載入失敗。\n請稍後再試。"},
    };
    for (const auto& [spoken, page, note, words] : cases) {
        SCOPED_TRACE(note + std::string(" ") + std::to_string(static_cast<int>(spoken)));
        device.spoken = spoken;
        // Holds the fake view at this stage, so the page neither arrives nor changes its state
        // during the case.
        webViews.outcome = page;
        start(adult());
        tap("newsButton");
        wait(300ms);
        ASSERT_TRUE(shown("NewsPanel"));
        EXPECT_TRUE(shown(note));
        // Exactly one of the two notes may be up.
        EXPECT_NE(shown("newsLoading"), shown("newsFailed"));

        std::vector<std::string> texts;
        // Looks through the note's whole item tree, so the words may sit in any child.
        view::forEachItem(object(note).item(), [&](const QQuickItem& item) {
            if (const QVariant text = item.property("text"); text.isValid() && !text.toString().isEmpty())
                texts.push_back(text.toString().toStdString());
        });
        EXPECT_THAT(texts, testing::Contains(words));

        // The bar's way back, the one there is, over the view that is still loading or has failed.
        tap("NewsPanelBack");
        EXPECT_FALSE(shown("NewsPanel"));
        EXPECT_FALSE(webViews.visible);
    }
}

class RealNews : public GameTest {
protected:
    RealNews() {
        // The server is a member and thus already built when this body runs.
        connect(*this, server);
        webViews.real = true;
    }

    // Linux lists the libraries mapped into the process in this file, so the engine's name appears
    // there once it has been loaded.
    static bool webEngineIsLoaded() {
        std::ifstream maps("/proc/self/maps");
        return std::string(std::istreambuf_iterator<char>(maps), {}).find("WebEngine") != std::string::npos;
    }
    std::string run(const std::string& script) { return outside::runInPage(*this, script); }

    /// With the mouse, until the page has taken notice.
    void clickInPage(const std::string& id, const std::function<bool()>& done) {
        // The brace opens a block that each script below closes. It keeps box local, so the next
        // script can declare it again, and the block's last expression is the result.
        const std::string centre = "{ const box = " + id + ".getBoundingClientRect(); ";
        // Scrolled without animation, so the rectangle read next is the final one.
        run(id + ".scrollIntoView({ block: 'center', behavior: 'instant' })");
        const QQuickItem& view = object("webEngineView").item();
        // The centre is taken as a fraction of the page's window and scaled to the view, because
        // page pixels and item units need not agree. At half the width of a view 400 wide the
        // click lands at 200.
        const QPointF at(view.width() * std::stod(run(centre + "(box.left + box.right) / 2 / innerWidth }")),
                         view.height() *
                             std::stod(run(centre + "(box.top + box.bottom) / 2 / innerHeight }")));
        QTest::mouseClick(view.window(), Qt::LeftButton, {}, view.mapToScene(at).toPoint());
        // The click reaches the page asynchronously, so its effect has to be awaited.
        outside::waitUntil(*this, done);
    }

    TestServer server;
};

TEST_F(RealNews, ANewerNoticeOpensThePageWhoseLinkAndCloseButtonWork) {
    // A library stays mapped once loaded, so an earlier test in the same process may have brought
    // it in. Comparing before and after shows that a plain start does not load it.
    const bool loadedByAnotherTest = webEngineIsLoaded();
    start(adult());
    EXPECT_FALSE(shown("NewsPanel"));
    EXPECT_EQ(webEngineIsLoaded(), loadedByAnotherTest);

    server.publish(kNoticeFile, R"({"ver":1,"okimono_ver":0})");
    restart();
    outside::waitForPaint(*this);
    // Stops here on failure, since the scripts that follow need the page.
    ASSERT_FALSE(shown("newsFailed"));
    EXPECT_EQ(run("document.querySelector('h1').innerText"), "News from Headquarters");
    EXPECT_TRUE(object("webEngineView")
                    .item()
                    .property("profile")
                    .value<QObject*>()
                    ->property("offTheRecord")
                    .toBool());

    clickInPage("document.getElementById('link')", [this] { return !device.opened.empty(); });
    // The link goes to the device's browser, and the panel with the notice stays as it was.
    EXPECT_THAT(device.opened, ElementsAre(server.url() + "/about_locker?en"));
    EXPECT_TRUE(shown("NewsPanel"));
    clickInPage("document.getElementById('close')", [this] { return !shown("NewsPanel"); });

    // The button loads the page anew.
    run("window.stale = true");
    tap("newsButton");
    outside::waitForPage(*this);
    EXPECT_FALSE(shown("newsFailed"));
    // A variable set on the window is lost with its document, so its absence proves a fresh load.
    EXPECT_EQ(run("window.stale"), "undefined");
    pressEscape();
    EXPECT_FALSE(shown("NewsPanel"));
}

// The second server has another origin. Its script writes the very console message by which a page
// closes the panel, so a panel that is still open shows that none of it ran.
TEST_F(RealNews, TheViewStaysOnTheServiceHostAndSaysWhenThatIsDown) {
    const TestServer elsewhere;
    start(adult());
    tap("newsButton");
    outside::waitForPage(*this);
    // Any of these would close the panel if it got in.
    const std::string intruder = "console.log('morqi.post:close')";
    elsewhere.publish("/intruder.js", intruder);
    elsewhere.publish("/intruder.html", "<script>" + intruder + "</script>");
    // Tries a script and a frame inside the page; the line after the loop tries to navigate the
    // page itself.
    for (const auto& [tag, path] : {std::pair{"script", "/intruder.js"}, {"iframe", "/intruder.html"}})
        run("document.body.appendChild(document.createElement('" + std::string(tag) + "')).src = '" +
            elsewhere.url() + path + "'");
    run("location = '" + elsewhere.url() + "/intruder.html'");
    outside::wait(*this, 90);
    ASSERT_TRUE(shown("NewsPanel"));
    // Still the service's origin, so the navigation was refused without replacing the page or
    // showing the error note.
    EXPECT_EQ(run("location.origin"), server.url());
    EXPECT_FALSE(shown("newsFailed"));
    EXPECT_THAT(device.opened, IsEmpty());

    tap("NewsPanelBack");
    // Stopped between two openings, so the second has to load the page and finds no server.
    server.stop();
    tap("newsButton");
    outside::waitForPage(*this);
    EXPECT_TRUE(shown("newsFailed"));
    // The bar's way back, over the view that failed.
    tap("NewsPanelBack");
    EXPECT_FALSE(shown("NewsPanel"));
}

} // namespace
} // namespace morqi
