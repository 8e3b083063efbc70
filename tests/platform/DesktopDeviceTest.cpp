/*
 * Checks how the desktop device logs a failed browser launch, chooses a language, accepts deep
 * links and reports pause and focus. The fixture provides a Qt application on the offscreen
 * platform, so windows and events work without a screen. Events are sent or processed within the
 * test, and subscribers collect what the device announces for comparison.
 */
#include "platform/desktop/DesktopDevice.h"

#include "Environment.h"

#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QWindow>
#include <gmock/gmock.h>

namespace morqi {
namespace {

using testing::ElementsAre;

class DesktopDeviceTest : public testing::Test {
protected:
    DesktopDeviceTest() {
        // Qt reads this while the application is constructed, so it must be set first. A process
        // can have one application object, hence the check for an existing one.
        environment.set("QT_QPA_PLATFORM", "offscreen");
        if (!qApp)
            application.emplace(argumentCount, nullptr);
    }

    Environment environment;
    // QGuiApplication keeps a reference to this count, so it is declared before the application
    // and destroyed after it.
    int argumentCount = 0;
    std::optional<QGuiApplication> application;
};

TEST_F(DesktopDeviceTest, APageThatCannotBeOpenedIsLoggedWithoutTheKeyInItsAddress) {
    // Null brings back Qt's default handler and returns the one in use, which is reinstalled at
    // the end.
    const auto handler = qInstallMessageHandler(nullptr);
    testing::internal::CaptureStderr();
    DesktopDevice("1", "").openInBrowser("https://service.test/kagirocode/?id=SECRET");
    // The address is cut at the question mark, which drops the id. An exact comparison also rules
    // out further output.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no browser could open https://service.test/kagirocode/\n");
    qInstallMessageHandler(handler);
}

TEST_F(DesktopDeviceTest, TheFirstLanguageVariableThatIsSetDecides) {
    using enum Language;
    // Null leaves a variable unset, and an empty text counts the same. LANGUAGE goes before
    // LC_ALL, and LC_ALL before LANG. Of a list just the first entry counts: "fr:ja" gives
    // English, not Japanese. In "zh-Hans-HK" the script outweighs the region, and "jam" does not
    // pass for "ja".
    const struct {
        const char *language, *all, *lang;
        Language expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, English},
        {nullptr, nullptr, "ja_JP.UTF-8", Japanese},
        {nullptr, "zh_CN.UTF-8", "ja_JP.UTF-8", SimplifiedChinese},
        {"ja:en", "C", "zh_CN", Japanese},
        {"fr:ja", nullptr, "ja_JP", English},
        {"", "", "zh", SimplifiedChinese},
        {"zh_TW", nullptr, nullptr, TraditionalChinese},
        {nullptr, nullptr, "zh_HK.Big5", TraditionalChinese},
        {"zh-Hant", nullptr, nullptr, TraditionalChinese},
        {"zh-Hans-HK", nullptr, nullptr, SimplifiedChinese},
        {"jam", nullptr, nullptr, English},
    };
    for (const auto& row : cases) {
        environment.set("LANGUAGE", row.language);
        environment.set("LC_ALL", row.all);
        environment.set("LANG", row.lang);
        EXPECT_EQ(DesktopDevice("1.0", "").language(), row.expected) << "row " << &row - cases;
    }
}

TEST_F(DesktopDeviceTest, OnlyTheGamesOwnSchemeIsADeepLink) {
    // The scheme appears inside this address but does not begin it.
    EXPECT_EQ(DesktopDevice("1.0", "https://example.org/?morqi://").launchLink(), "");
    DesktopDevice device("1.0", "morqi://open?from=start");
    EXPECT_EQ(device.launchLink(), "morqi://open?from=start");

    std::vector<std::string> links;
    const auto listening = device.deepLinkActivated.subscribe([&](auto link) { links.push_back(link); });
    // The file address must be ignored, and the escaped space in the other must arrive still
    // escaped.
    for (const char* url : {"file:///notes.txt", "morqi://open?gift=a%20b"}) {
        QFileOpenEvent event{QUrl(url)};
        QCoreApplication::sendEvent(qApp, &event);
    }
    EXPECT_THAT(links, ElementsAre("morqi://open?gift=a%20b"));
}

TEST_F(DesktopDeviceTest, TellsOnceOfEachChangeOfPauseAndFocus) {
    DesktopDevice device("1.0", "");
    QWindow window;
    QWindow other;
    device.watch(window);
    std::vector<bool> pauses;
    std::vector<bool> focuses;
    const auto onPause = device.pauseChanged.subscribe([&](bool paused) { pauses.push_back(paused); });
    const auto onFocus = device.focusChanged.subscribe([&](bool focused) { focuses.push_back(focused); });

    // The first activation is not reported, so a watched window starts out as focused. Going to
    // the other window gives false, coming back gives true.
    for (QWindow* front : {&window, &other, &window}) {
        front->show();
        front->requestActivate();
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(focuses, ElementsAre(false, true));
    // Losing the focus to another window is not a pause.
    EXPECT_THAT(pauses, ElementsAre());

    window.showMinimized();
    EXPECT_THAT(pauses, ElementsAre(true));
    window.showNormal();
    window.showMaximized();
    window.hide();
    // Four changes give three reports: going from normal to maximized leaves the game unpaused, so
    // it adds nothing.
    EXPECT_THAT(pauses, ElementsAre(true, false, true));
}

} // namespace
} // namespace morqi
