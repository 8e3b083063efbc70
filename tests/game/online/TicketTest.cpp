/*
 * Checks how tickets are counted and spent against a scripted service, and that a spent ticket
 * brings the gold shrimp exactly once. The fixture starts a dirty tank with a locker key, and each
 * test sets the replies it needs before opening the ticket page. Replies are delayed, and scenes
 * and games are ended, to catch the moments between spending and receiving.
 */
#include "game/core/Tables.h"
#include "game/tank/EbiManager.h"
#include "harness/GameTest.h"
#include "harness/Online.h"

namespace morqi {
namespace {

using namespace messages;

// Serves for both counting and spending. Code 1 means success; the first number is the count of
// tickets.
std::string answer(int tickets, int code) {
    return toJson(confirmTicketPossessions::Response{tickets, code});
}

class Tickets : public GameTest {
protected:
    Tickets() {
        scriptService(http);
        start(adult().dirt(100).with(key::transferCode, kLockerKey));
    }

    bool goldShrimpWorks() const {
        return saved(key::AutoClean) == 1 && saved(key::currentEbi) == shrimp::kGold;
    }
};

TEST_F(Tickets, TheCountUncoversTheButtonOnlyIfItComesInTimeAndIsAboveZero) {
    struct Case {
        int tickets, code;
        Seconds delay;
        // The text expected on the page; empty means that the cover stays over the button.
        std::string shows;
    };
    // From 100 on the page shows "99+". A code other than 1 hides the count even with five
    // tickets, and the last reply, at 1.5 seconds, comes after the check at one second.
    for (const Case& count : {Case{99, 1, 0s, "99"},
                              {100, 1, 0s, "99+"},
                              {0, 1, 0s, ""},
                              {-1, 1, 0s, ""},
                              {5, 3, 0s, ""},
                              {5, 1, 1.5s, ""}}) {
        http.answer(path::countTickets, answer(count.tickets, count.code), count.delay);
        openTickets(*this);
        wait(1s);
        EXPECT_EQ(text("Ebi_ticket_remaining_count_txt"), count.shows) << count.tickets;
        EXPECT_EQ(shown("EbiTicketCoverButton"), count.shows.empty()) << count.tickets;
        tap("panel16Back");
    }
}

TEST_F(Tickets, OneIsSpentHoweverOftenThePlayerTaps) {
    openTickets(*this);
    tap("UseEbiTicketButton");
    // The first tap has to disable the button at once, before any reply, or a second ticket could
    // be sent.
    EXPECT_FALSE(tryTap("UseEbiTicketButton"));
    wait(1s);
    EXPECT_EQ(http.sentTo(path::useTicket).size(), 1U);
    EXPECT_TRUE(goldShrimpWorks());
    EXPECT_EQ(saved(key::dirtPoint), 0);
    EXPECT_FALSE(shown("panel16"));
}

TEST_F(Tickets, EachRefusalHasItsText) {
    const auto texts = Tables::load().ebiErrors.ErrorTextList[Language::English];
    // Codes 2 to 5 have texts of their own; 0, 6 and -7 share text 0.
    for (const auto& [code, id] : {std::pair{2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 0}, {6, 0}, {-7, 0}}) {
        http.answer(path::useTicket, answer(0, code));
        openTickets(*this);
        tap("UseEbiTicketButton");
        wait(1s);
        EXPECT_EQ(text("Ebi_ticket_error_txt"), texts.at(id)) << code;
        tap("panel17Back");
    }
    EXPECT_FALSE(goldShrimpWorks());
}

TEST_F(Tickets, ALateSuccessStillBringsTheShrimpOnce) {
    http.answer(path::useTicket, answer(1, 1), 1.5s);
    openTickets(*this);
    tap("UseEbiTicketButton");
    // After one second the game has given up and shows the error page. The reply at 1.5 seconds
    // must still count, and must close that page.
    wait(1s);
    EXPECT_TRUE(shown("panel17"));
    EXPECT_FALSE(goldShrimpWorks());

    wait(5s);
    EXPECT_TRUE(goldShrimpWorks());
    EXPECT_FALSE(shown("panel17"));
    EXPECT_EQ(audio.timesPlayed(Tables::load().sounds.seClipList.at(2)), 1);
}

TEST_F(Tickets, ASpentTicketOutlivesTheSceneAndTheGame) {
    const auto spend = [this](Seconds replyTakes) {
        http.answer(path::useTicket, answer(1, 1), replyTakes);
        // A fresh save takes away the shrimp of the previous round.
        start(adult().with(key::transferCode, kLockerKey));
        openTickets(*this);
        tap("UseEbiTicketButton");
        frames(2);
        // Makes sure that the ticket is sent but the shrimp not yet there, which is the state
        // under test. A failure here leaves the lambda, not the whole test.
        ASSERT_FALSE(goldShrimpWorks());
    };
    for (const Seconds replyTakes : {0s, 3s}) {
        spend(replyTakes);
        scene().reload();
        wait(4s);
        EXPECT_TRUE(goldShrimpWorks());
        EXPECT_TRUE(shown("ebiObject"));
    }

    spend(0s);
    leaveFor(30min);
    EXPECT_TRUE(goldShrimpWorks());
    // Had the shrimp come before the half hour was counted, 1410 minutes would remain instead of
    // 1440. The second absence takes off 30, and a shrimp given again would have reset the time to
    // 1440.
    EXPECT_EQ(saved(key::AutoCleanTime), 1440) << "it comes after the absence";
    leaveFor(30min);
    EXPECT_EQ(saved(key::AutoCleanTime), 1410) << "and only once";
}

} // namespace
} // namespace morqi
