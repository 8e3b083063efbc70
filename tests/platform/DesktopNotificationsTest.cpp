// Real notifications, through the real messenger to a real daemon. on-a-desktop.sh provides the desktop.

#include "platform/desktop/DesktopNotifications.h"

#include "harness/GameTest.h"
#include "platform/DataFolder.h"
#include "platform/desktop/SystemClock.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <nlohmann/json.hpp>

namespace morqi {
namespace {

// Output that is missing comes back as an empty string. That differs from "0", which is how
// startDaemon() tells a daemon that answers from one that is not up yet.
QString dunstctl(const QStringList& arguments) {
    QProcess process;
    process.start("dunstctl", arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

// Keeps this process's event loop running while it waits, and returns as soon as the condition
// holds or after 20 seconds.
bool soon(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 20'000);
}

// Runs a dunst daemon of its own for the tests and watches it through dunstctl, and the messengers
// through /proc. The tests are skipped unless the environment announces a desktop for them.
class OnADesktop : public GameTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("MORQI_TEST_DESKTOP"))
            GTEST_SKIP() << "ctest runs these on a desktop of their own";
    }
    // Also runs after a skipped test, when no daemon was started; stopping is then without effect.
    void TearDown() override {
        stopDaemon();
        GameTest::TearDown();
    }

    // Returns once the daemon reports zero notifications, so a test can schedule at once. `markup`
    // decides whether dunst interprets tags in a text.
    void startDaemon(const std::string& markup = "full") {
        Files(desktop.path()).replace("dunstrc", "[global]\nmarkup = " + markup + '\n');
        daemon.start("dunst", {"-config", (desktop.path() / "dunstrc").c_str()});
        ASSERT_TRUE(soon([] { return dunstctl({"count", "displayed"}) == "0"; }));
    }
    // Waiting for the end matters because a QProcess that is still running cannot be started
    // again.
    void stopDaemon() {
        daemon.terminate();
        daemon.waitForFinished();
    }

    // Each call makes a new object on the same folder, as a later run of the game would.
    DesktopNotifications notifier() const { return {folder.path(), MORQI_BIN "/morqi-alerts"}; }
    static Notification alert(const std::string& text, std::chrono::milliseconds delay) {
        return {.title = "Eels", .text = text, .fireTime = SystemClock().now() + delay};
    }

    static int displayed() { return dunstctl({"count", "displayed"}).toInt(); }
    /// Of every notification that the daemon has had. It closes them.
    static std::vector<std::string> receivedTexts() {
        // Dunst moves a notification to its history when it closes, so those still on display are
        // closed first.
        dunstctl({"close-all"});
        const auto history = nlohmann::json::parse(dunstctl({"history"}).toStdString());
        std::vector<std::string> values;
        for (const auto& entry : history.at("data").at(0))
            values.push_back(entry.at("body").at("data"));
        return values;
    }

    long messengers() const {
        // The command line in /proc ends each argument with a zero byte. Matching program and
        // folder together leaves out messengers that serve another folder, and a process that
        // vanished since the listing reads as empty.
        const std::string ending = std::string("morqi-alerts") + '\0' + folder.path().string() + '\0';
        return std::ranges::count_if(QDir("/proc").entryList({"[0-9]*"}), [&](const QString& process) {
            return Files("/proc").read(process.toStdString() + "/cmdline").value_or("").ends_with(ending);
        });
    }

    TempFolder desktop;
    QProcess daemon;
};

TEST_F(OnADesktop, TheEelsWarnOnTimeAfterTheGameIsClosedAndTheNextStartWithdrawsTheWarning) {
    startDaemon();
    const LocalTime due = SystemClock().now() + 8s;
    clock.set(SystemClock().now().text());
    prepare(adult()
                .with(key::IsChinnanago, 1)

                .with(key::EnemyNotice_at, due.text()));
    // The state is stored and the test's own game closed first, because the game started below
    // runs on the same folder.
    store().save();
    store().commit();
    close();

    QProcess game;
    // Starts the real game, waits for the condition and asks the game to quit. The env command
    // replaces itself with the game, so terminate() reaches the game and not a wrapper.
    const auto playUntil = [&](const std::function<bool()>& done) {
        game.start("env", {"LANGUAGE=en", "SDL_AUDIODRIVER=dummy", MORQI_BIN "/morqi", "--data-dir",
                           folder.path().c_str()});
        EXPECT_TRUE(soon(done));
        game.terminate();
        EXPECT_TRUE(game.waitForFinished());
    };
    playUntil([this] { return messengers() == 1; });
    // The messenger outlives the game that started it, and a lock that it had inherited would keep
    // the next game out.
    EXPECT_NO_THROW(DataFolder{folder.path()}) << "the messenger holds the game's lock";

    ASSERT_TRUE(soon([] { return displayed() == 1; }));
    EXPECT_GT(SystemClock().now(), due - 2s); // the saved time has whole seconds
    EXPECT_EQ(messengers(), 1) << "the last warning is still pending";

    // The enemy is due by now, and its arrival ends the service.
    playUntil([this] { return displayed() == 0 && messengers() == 0; });
}

TEST_F(OnADesktop, OneMessengerFollowsThePlanAndLeavesWhenNothingIsPending) {
    startDaemon();
    auto notifications = notifier();
    // Ten plans in quick succession change the schedule while a messenger may still be starting;
    // one messenger must remain.
    for (int plan = 0; plan < 10; ++plan) {
        notifications.cancelAll();
        notifications.schedule(alert("cancelled", 1h));
        QTest::qWait(5);
    }
    EXPECT_TRUE(soon([this] { return messengers() == 1; }));

    notifications.cancelAll();
    notifications.schedule(alert("soon", 600ms));
    // A time that has already passed is shown at once rather than dropped. The texts below also
    // prove that no cancelled plan was shown.
    notifications.schedule(alert("overdue", -1h));
    EXPECT_TRUE(soon([this] { return displayed() == 2 && messengers() == 0; }));
    EXPECT_THAT(receivedTexts(), testing::UnorderedElementsAre("overdue", "soon"));
}

TEST_F(OnADesktop, ANameIsShownAsItIsWrittenWhetherOrNotTheDaemonReadsMarkup) {
    const std::string name = "<b>Mo</b> & $(id) もる";
    // The name has to look the same either way. Without markup it is sent unchanged; with markup
    // its angle brackets and ampersand are sent as entities. The shell-like part must pass through
    // untouched.
    for (const auto& [markup, sent] : {std::pair<std::string, std::string>{"no", name},
                                       {"full", "&lt;b&gt;Mo&lt;/b&gt; &amp; $(id) もる"}}) {
        startDaemon(markup);
        notifier().schedule(alert(name, 0s));
        ASSERT_TRUE(soon([this] { return displayed() == 1 && messengers() == 0; }));
        EXPECT_THAT(receivedTexts(), testing::ElementsAre(sent));
        stopDaemon();
    }
}

TEST_F(OnADesktop, CancellingLeavesAloneWhatALaterDaemonShowsUnderTheSameNumber) {
    startDaemon();
    notifier().schedule(alert("ours", 0s));
    ASSERT_TRUE(soon([this] { return displayed() == 1 && messengers() == 0; }));

    stopDaemon();
    // A fresh daemon numbers from the beginning again, so the other game's notification gets the
    // number that ours had.
    startDaemon();
    const TempFolder otherGame;
    DesktopNotifications(otherGame.path(), MORQI_BIN "/morqi-alerts").schedule(alert("theirs", 0s));
    ASSERT_TRUE(soon([] { return displayed() == 1; }));

    notifier().cancelAll();
    // The receipts are gone once the cancellation has been dealt with. Counting before that could
    // pass merely by being early.
    EXPECT_TRUE(soon([this] { return AlertBook(folder.path()).receipts().empty(); }));
    EXPECT_EQ(displayed(), 1);
}

TEST_F(OnADesktop, NotificationsAreEnabledWhileADaemonAnswersAndCancellingNothingDoesNothing) {
    auto notifications = notifier();
    notifications.requestPermission();
    notifications.cancelAll();
    // Leaves time for a late answer or a stray file to show up before both are ruled out.
    QTest::qWait(200);
    EXPECT_FALSE(notifications.areEnabled());
    EXPECT_FALSE(files.exists("alerts"));

    startDaemon();
    EXPECT_TRUE(soon([&] { return notifications.areEnabled(); }));
    // The first object had to notice a daemon that came later; this one asks while the daemon is
    // already there.
    auto nextRun = notifier();
    nextRun.requestPermission();
    EXPECT_TRUE(soon([&] { return nextRun.areEnabled(); }));

    stopDaemon();
    EXPECT_TRUE(soon([&] { return !notifications.areEnabled(); }));
}

} // namespace
} // namespace morqi
