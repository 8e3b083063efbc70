/*
 * Plays rewarded films in the running game and checks that a reward comes after a whole film and
 * not after one that was cut short, and that the sound returns in either case. Most tests go
 * through the buttons a player would tap; one raises the film's signals itself to get an unusual
 * order. The last two tests follow the notice strip, which shares the Headquarters component with
 * the films.
 */
#include "harness/GameTest.h"

#include "game/core/GameManager.h"
#include "game/online/Headquarters.h"
#include "game/online/RewardAdController.h"

namespace morqi {
namespace {

class Rewards : public GameTest {
protected:
    void reloadScene() {
        // The count is taken before the reload, so the wait ends once a further scene has been
        // loaded and not on the old one.
        const int scenes = engine().sceneCount();
        component<GameManager>().ReloadScene_void();
        waitUntil([&] { return engine().sceneCount() > scenes; });
        wait(1.5s);
    }
    // The shrimp's button lies on the page behind tab0. A test that still has this page open taps
    // the button directly.
    void askForShrimp() {
        tap("tab0");
        tap("callShrimpButton");
    }
    bool soundIsOn() const { return audio.listenerVolume == 1; }
};

TEST_F(Rewards, EachComesOnceForAWatchedFilmAndNeverForOneClosedEarlyBeforeAndAfterAReload) {
    const struct {
        Save save;
        // Tapped first to reach the button; empty if the button is already in view.
        const char* opener;
        const char* button;
        const char* reward; ///< what appears
        // Tapped to accept the reward; empty for the eels, which simply appear and stay.
        const char* claim;
        // The saved key that proves that the reward took effect, and below it the value it must
        // reach.
        IntKey effect;
        int value;
    } offers[]{
        {adult().with(key::isDead, 1), "", "reviveButton", "RevivalPanel", "revivalButton", key::isDead, 0},
        {adult().with(key::isDead, 1), "startOverButton", "reviveInsteadButton", "RevivalPanel",
         "revivalButton", key::isDead, 0},
        {adult(), "tab0", "callShrimpButton", "EbiPanel", "autoCleanWaterButton", key::AutoClean, 1},
        {baby(), "BabySitterButtonObj_ON", "callBabySitterButton", "HotatePanel", "comeBabySitterButton",
         key::isBabySitter, 1},
        {adult(), "ChinnanagoButtonObj_ON", "callEelsButton", "ChinnanagoObj", "", key::IsChinnanago, 1},
    };
    for (const bool reloaded : {false, true}) {
        for (const auto& offer : offers) {
            SCOPED_TRACE(offer.button + std::string(reloaded ? " after a reload" : ""));
            start(offer.save);
            if (reloaded)
                reloadScene();
            EXPECT_EQ(saved(key::isRefreshReward), 0);
            // An empty string is tested by its first character, so the wait is for the opener if
            // there is one and otherwise for the button.
            waitUntil([&] { return shown(*offer.opener ? offer.opener : offer.button); });
            if (*offer.opener)
                tap(offer.opener);

            tap(offer.button);
            // Half a second before the end is still too early: closing here must bring the sound
            // back but no reward.
            wait(Headquarters::kFilmLength - 0.5s);
            EXPECT_FALSE(soundIsOn());
            tap("cinemaBack");
            wait(1.5s);
            EXPECT_TRUE(soundIsOn());
            EXPECT_FALSE(shown(offer.reward));

            tap(offer.button);
            watchFilm();
            EXPECT_TRUE(soundIsOn());
            ASSERT_TRUE(shown(offer.reward));
            // Counted once the reward is in view and compared at the end, so that neither Escape
            // nor claiming plays the sound again.
            const long rises = audio.timesPlayed("effects/garden-eels");
            EXPECT_FALSE(shown("panel0") || shown("panel8") || shown("panel23"));
            pressEscape(); // must not throw the reward away
            if (*offer.claim)
                tap(offer.claim);
            waitUntil([&] { return saved(offer.effect) == offer.value; });
            wait(3s);
            // A claimed panel must be gone, while the eels, which have no claim button, must still
            // be there.
            EXPECT_EQ(shown(offer.reward), !*offer.claim);
            EXPECT_EQ(audio.timesPlayed("effects/garden-eels"), rises);
        }
    }
}

TEST_F(Rewards, TheSoundComesBackWhenNoFilmCanBeShown) {
    allowDebugging();
    start(adult());
    tapDebug("Films", "Films fail");
    askForShrimp();
    EXPECT_TRUE(soundIsOn());
    EXPECT_FALSE(shown("cinema") || shown("EbiPanel"));

    tapDebug("Films", "No films");
    // Gives the button two frames to follow the changed setting before it is tried.
    frames(2);
    EXPECT_FALSE(tryTap("callShrimpButton"));
    tapDebug("Films", "Play a film");
    EXPECT_TRUE(soundIsOn());

    tapDebug("Films", "Films work");
    frames(2);
    tap("callShrimpButton");
    EXPECT_TRUE(shown("cinema"));
}

TEST_F(Rewards, AFilmCutShortByEscapeOrAReloadGivesNothing) {
    start(adult());
    askForShrimp();
    pressEscape();
    EXPECT_FALSE(shown("cinema"));
    EXPECT_TRUE(shown("panel0"));

    tap("callShrimpButton");
    reloadScene();
    // Waits as long as the film would have run, so a film that survived the reload would have had
    // time to report its reward.
    wait(Headquarters::kFilmLength);
    EXPECT_TRUE(soundIsOn());
    EXPECT_FALSE(shown("cinema") || shown("EbiPanel"));
}

TEST_F(Rewards, ADeathDuringAFilmLeavesNoPageUnderTheGameOverPage) {
    start(adult());
    askForShrimp();
    // Five hours away kill the creature while the film is open. Watching the film to its end
    // afterwards must not put the shrimp's page beneath the game-over page.
    minimiseFor(5h);
    watchFilm();
    EXPECT_TRUE(soundIsOn());
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("EbiPanel"));
}

TEST_F(Rewards, ARewardReportedAfterTheCloseIsHandedOutAndAWaitingOneIsFoundByTheMainLoop) {
    start(adult().with(key::RewardTypeID, 2));
    const auto& video = component<Headquarters>().rewardedVideo;
    video.opened.raise();
    // Closed comes before rewarded here, the reverse of the usual order. The tap right after it
    // succeeds only if the reward is handed out even so.
    video.closed.raise();
    video.rewarded.raise();
    tap("autoCleanWaterButton");
    wait(2s);
    EXPECT_FALSE(shown("EbiPanel"));

    // No signal is raised this time, so the waiting reward has to be noticed by the game's own
    // loop, within two seconds.
    component<RewardAdController>().OnRewardSuccess();
    waitUntil([this] { return shown("EbiPanel"); }, 2s);
}

TEST_F(Rewards, TheServiceReportsWhatThePlayerDoesWithTheStripAndTheFilm) {
    settings.links.otherApps = "https://example.org/research";
    start(adult());
    auto& ads = component<Headquarters>();
    std::string heard;
    const auto listen = [&heard](Signal<>& event, std::string name) {
        return event.subscribe([&heard, name] { heard += name + ' '; });
    };
    // Keeps what subscribe returns until the test ends. The string is declared earlier and so
    // outlives the listeners that append to it.
    const std::array listeners{
        listen(ads.banner.clicked, "clicked"),          listen(ads.banner.screenPresented, "presented"),
        listen(ads.banner.leftApplication, "left"),     listen(ads.banner.screenDismissed, "dismissed"),
        listen(ads.rewardedVideo.opened, "opened"),     listen(ads.rewardedVideo.clicked, "poked"),
        listen(ads.rewardedVideo.rewarded, "rewarded"), listen(ads.rewardedVideo.ready, "ready"),
        listen(ads.rewardedVideo.closed, "closed")};

    for (const char* control : {"bulletinStrip", "noticeboardLink", "noticeboardBack"})
        tap(control);
    askForShrimp();
    tap("cinemaScreen");
    watchFilm();
    EXPECT_EQ(heard, "clicked presented left dismissed opened poked rewarded ready closed ");
}

TEST_F(Rewards, TheStripGoesRoundItsNotices) {
    start(adult());
    std::set<std::string> notices;
    // Eleven readings must give ten different texts, so the strip shows all ten notices and then
    // starts again.
    for (int taps = 0; taps < 11; ++taps) {
        notices.insert(text("bulletinNotice"));
        tap("bulletinStrip");
        EXPECT_EQ(text("noticeboardText"), text("bulletinNotice"));
        tap("noticeboardBack");
    }
    EXPECT_EQ(notices.size(), 10U);
    // The text is captured once, when the lambda is made, so the wait ends when the strip moves on
    // without a tap.
    waitUntil([this, last = text("bulletinNotice")] { return text("bulletinNotice") != last; });
}

} // namespace
} // namespace morqi
