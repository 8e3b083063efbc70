/*
 * Plays the locker's flows through its buttons against a scripted server: creating a key,
 * uploading, receiving another locker, checking for gifts and forgetting the key. Most tests start
 * a game with startInLocker(), replace one server answer, press a button and then look at the
 * error note, the requests sent and the saved values. The rule behind them is that a failed, late
 * or malformed answer leaves belongings() as they were. The last part repeats the flows against a
 * table of bad servers.
 */
#include "game/records/generationSave.h"
#include "harness/GameTest.h"
#include "harness/Online.h"

namespace morqi {
namespace {

using namespace messages;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kFailed = "The connection failed. Please try again.";
constexpr auto kRefused = "Headquarters could not accept that. Please try again later.";

// Someone who already has a locker, so that upload, gift check and receiving are on offer.
Save keyHolder() {
    return adult().with(key::transferCode, "OLD-KEY").with(key::researcherName, "Rin").with(key::wabi, 1);
}

class Lockers : public GameTest {
protected:
    Lockers() {
        settings.serviceHost = "https://service.test";
        settings.token = "T";
        settings.secretKey = "S";
        scriptService(http);
    }

    /// With one life in the record book.
    void startInLocker(const Save& save) {
        // The book is put in place between prepare() and restart(), so that the game under test is
        // one that started with it.
        prepare(save.with(key::generation, 1));
        files.replace("generations.json", bookOf(1));
        restart();
        openLocker(*this);
    }

    /// Closes the error note and gives its text; empty if none is up.
    std::string takeError() {
        if (!shown("lockerInfo1"))
            return {};
        tap("lockerInfo1Back");
        return text("text_loadingError");
    }

    /// All that the locker's flows may change, but for the points, which grow by themselves.
    auto belongings() {
        return std::tuple(saved(key::transferCode), saved(key::researcherName), saved(key::generation),
                          saved(key::wabi), saved(key::availableGiftList), saved(key::availableOkimonoList),
                          saved(key::updateLocker_limit), files.read("generations.json"),
                          files.read("badges.json"), component<generationSave>().records);
    }
};

// Creating is a chain: the server gives a key, then the records and the badges are uploaded under
// it.
TEST_F(Lockers, CreatingSendsTheExactRecordsAndThenShowsTheKey) {
    device.spoken = Language::TraditionalChinese;
    startInLocker(adult().with(key::wabi, 1));
    EXPECT_FALSE(shown("transferCodeButtonObj"));
    // The quotation mark must arrive escaped in the JSON body and come back unchanged in the
    // field.
    typeInto("researcherNameInputField", "小\"夜");
    // Ten o'clock at +09:00 is 01:00:30 in UTC, the time expected in the body.
    clock.set("2026-06-10T10:00:30+09:00");
    tapAndWait(*this, "createLockerButtonObj");

    const HttpRequest create = http.sentTo(path::createLocker).at(0);
    EXPECT_EQ(create.url, "https://service.test/zv_locker/php/create_researcher_id.php");
    EXPECT_THAT(create.headers, ElementsAre(testing::Pair("Content-Type", "application/json")));
    // Compared as text, so the order of the members and the empty ones count too.
    EXPECT_EQ(create.body,
              R"({"token":"T","secret_key":"S","transfer_code":"","getGiftList":"","name":"小\"夜",)"
              R"("generationData":"","is_wabi":1,"utc_now":"2026-06-10 01:00:30"})");
    const auto upload = fromJson<UpdateLockers::Request>(*http.sentTo(path::uploadLocker).at(0).body).value();
    EXPECT_EQ(upload.researcher_id, kLockerKey);
    EXPECT_EQ(upload.transfer_json, bookOf(1));
    EXPECT_EQ(upload.language_id, 3);
    EXPECT_THAT(*http.sentTo(path::uploadBadges).at(0).body, HasSubstr(kLockerKey));

    tap("lockerInfo2Back");
    EXPECT_EQ(text("transferCodeButtonTxt"), kLockerKey);
    EXPECT_EQ(text("researcherNameInputField"), "小\"夜");
    // The upload that belongs to creating does not use up one of the day's three.
    EXPECT_EQ(text("updateLockerLimitText"), "今日剩餘使用 3次");
    EXPECT_FALSE(shown("createLockerButtonObj"));
    tap("transferCodeButtonObj");
    EXPECT_EQ(device.clipboard, kLockerKey);
}

// Length is counted in UTF-16 units, not characters or bytes. A fish takes two, so five fish and a
// letter make 11 and are refused, while eight kana and a fish make exactly 10 and pass.
TEST_F(Lockers, ANameHasOneToTenUtf16Units) {
    constexpr auto kTooLong = "A researcher name can have up to 10 characters.";
    startInLocker(keyHolder());
    for (const auto& [name, error] : {std::pair{"", "Please enter a researcher name."},
                                      {"12345678901", kTooLong},
                                      {"🐟🐟🐟🐟🐟a", kTooLong}}) {
        typeInto("researcherNameInputField", name);
        tap("UpdateLockerButton");
        EXPECT_EQ(takeError(), error) << name;
    }
    // The names were turned down before anything was sent.
    EXPECT_THAT(http.sentTo(path::uploadLocker), IsEmpty());

    typeInto("researcherNameInputField", "あいうえおかきく🐟");
    tapAndWait(*this, "UpdateLockerButton");
    EXPECT_EQ(saved(key::researcherName), "あいうえおかきく🐟");
}

TEST_F(Lockers, ThreeUploadsADay) {
    startInLocker(keyHolder());
    for (const char* left :
         {"Remaining use today  2times", "Remaining use today  1times", "Remaining use today zero times"}) {
        tapAndWait(*this, "UpdateLockerButton");
        tap("lockerInfo3Back");
        EXPECT_EQ(text("updateLockerLimitText"), left);
    }
    // With none left the button no longer reacts, so the counts below stay at three, one badge
    // upload for each upload of records.
    EXPECT_FALSE(tryTap("UpdateLockerButton"));
    EXPECT_EQ(http.sentTo(path::uploadLocker).size(), 3U);
    EXPECT_EQ(http.sentTo(path::uploadBadges).size(), 3U);
}

// The calendar day decides, not 24 hours: with the clock on 10 June, an upload at midnight that
// day gives nothing back, while one a second earlier gives all three. A date that cannot be read
// refills nothing.
TEST_F(Lockers, TheUploadsAreRefilledOnAnotherDayOrWhileDebugging) {
    const auto leftAfter = [this](const char* lastUpload) {
        start(keyHolder().with(key::updateLocker_limit, 0).with(key::LastUpdateLocker_at, lastUpload));
        return saved(key::updateLocker_limit);
    };
    EXPECT_EQ(leftAfter("2026-06-10T00:00:00+09:00"), 0);
    EXPECT_EQ(leftAfter("2026-06-09T23:59:59+09:00"), 3);
    EXPECT_EQ(leftAfter("unreadable"), 0);
    EXPECT_EQ(leftAfter(""), 3);
    settings.debugMode = true;
    // The list must hold the key of the save in use, which is the one keyHolder() gives.
    settings.debugAccounts = {"OLD-KEY"};
    EXPECT_EQ(leftAfter("2026-06-10T00:00:00+09:00"), 3);
}

// Only code "1" counts as a refusal with its own text. Other codes, and words where a number
// belongs, are shown as a failed connection.
TEST_F(Lockers, ARefusalHasItsOwnTextAndCostsNoUpload) {
    http.answer(path::createLocker, R"({"researcher_id":"","error_code":"1"})");
    startInLocker(adult());
    typeInto("researcherNameInputField", "Rin");
    tapAndWait(*this, "createLockerButtonObj");
    EXPECT_EQ(takeError(), kRefused);
    // Now the call gets no answer at all, so a code left over from the refusal would show the
    // wrong text.
    http.forget(path::createLocker);
    tapAndWait(*this, "createLockerButtonObj");
    EXPECT_EQ(takeError(), kFailed) << "the code of the call before is forgotten";

    startInLocker(keyHolder());
    for (const auto& [code, error] : {std::pair{"1", kRefused}, {"2", kFailed}, {"zero", kFailed}}) {
        http.answer(path::uploadLocker, toJson(UpdateLockers::Response{"OLD-KEY", code}));
        tapAndWait(*this, "UpdateLockerButton");
        EXPECT_EQ(takeError(), error) << code;
    }
    EXPECT_EQ(saved(key::updateLocker_limit), 3);
    // Badges follow only after the records were accepted.
    EXPECT_THAT(http.sentTo(path::uploadBadges), IsEmpty());
}

// The error appears before the answer, which takes two seconds. The server has made the locker by
// then, so its key is still saved while the scene lives; after a reload the answer belongs to a
// scene that is gone and is dropped.
TEST_F(Lockers, ALateKeyIsKeptUnlessTheSceneHasGone) {
    http.answer(path::createLocker, toJson(CreateLockers::Response{kLockerKey, "0"}), 2s);
    for (const bool reloads : {false, true}) {
        startInLocker(adult());
        typeInto("researcherNameInputField", "Rin");
        tapAndWait(*this, "createLockerButtonObj");
        EXPECT_EQ(takeError(), kFailed);
        if (reloads)
            scene().reload();
        wait(2s);
        EXPECT_EQ(saved(key::transferCode), reloads ? "" : kLockerKey);
    }
}

TEST_F(Lockers, ALateReplyUndoesNeitherANewerKeyNorTheForgettingOfOne) {
    // This answer is still on its way when the second attempt below succeeds; saving it then would
    // replace the good key.
    http.answer(path::createLocker, toJson(CreateLockers::Response{"EMPTY-LOCKER", "0"}), 10s);
    startInLocker(adult());
    typeInto("researcherNameInputField", "Rin");
    tapAndWait(*this, "createLockerButtonObj");
    EXPECT_EQ(takeError(), kFailed);
    // Restores the prompt answers for new calls, while the delayed one stays pending.
    scriptService(http);
    tapAndWait(*this, "createLockerButtonObj");
    tap("lockerInfo2Back");
    wait(10s);
    EXPECT_EQ(saved(key::transferCode), kLockerKey);

    // The answer to an upload carries the key as well, so arriving late it could bring back a key
    // the player has just forgotten.
    http.answer(path::uploadLocker, toJson(UpdateLockers::Response{kLockerKey, "0"}), 10s);
    tapAndWait(*this, "UpdateLockerButton");
    EXPECT_EQ(takeError(), kFailed);
    tap("forgetKeyButton");
    tap("confirmForgetKey");
    wait(10s);
    EXPECT_EQ(saved(key::transferCode), "");
}

// Receiving has two steps: the first only shows whose locker it is, the second fetches the badges
// and replaces name, key and book. Points are the exception, for the player's own 9000 must
// survive.
TEST_F(Lockers, ReceivingAsksFirstAndKeepsTheHigherPoints) {
    startInLocker(keyHolder().points(9000));
    const auto before = belongings();
    askForLocker(*this, "NEW-KEY");
    EXPECT_EQ(text("ContentsConfirmationText_1"), "Researcher name：Sayo");
    EXPECT_EQ(text("ContentsConfirmationText_2"), "Number of generations raised：3");
    EXPECT_EQ(belongings(), before);

    tapAndWait(*this, "generationReflectionButton");
    EXPECT_THAT(*http.sentTo(path::downloadBadges).at(0).body, HasSubstr("NEW-KEY"));
    EXPECT_EQ(files.read("generations.json"), bookOf(3));
    EXPECT_EQ(saved(key::generation), 3);
    EXPECT_EQ(saved(key::transferCode), "NEW-KEY");
    // Not an equality, because points grow by themselves while the test runs.
    EXPECT_GE(saved(key::MorqiPoint), 9000);

    const int scenes = engine().sceneCount();
    tap("generationReflectionFinishButton");
    frames(2);
    // One more scene means that finishing reloads the game, which then starts from the received
    // records.
    EXPECT_EQ(engine().sceneCount(), scenes + 1);
    EXPECT_FALSE(shown("lockerPanel"));
}

TEST_F(Lockers, ALateReplyDoesNotSwapTheLockerThatIsOnOffer) {
    auto other = sayosLocker();
    other.researcherName = "Other";
    // Slow enough that its request has been given up, and its page left, before the second key is
    // asked for.
    http.answer(path::receiveLocker, toJson(other), 7s);
    startInLocker(keyHolder());
    askForLocker(*this, "SLOW-KEY");
    EXPECT_EQ(takeError(), kFailed);
    tap("lockerPage5Back");

    scriptService(http);
    askForLocker(*this, "NEW-KEY");
    tapAndWait(*this, "generationReflectionButton");
    // Were the late answer to replace the offer, the name here would be "Other".
    EXPECT_EQ(saved(key::researcherName), "Sayo");
    EXPECT_EQ(saved(key::transferCode), "NEW-KEY");
}

TEST_F(Lockers, ABookThatIsNotOneIsNotOffered) {
    // Left open, for the list below closes it with "]}". It holds a million and one empty records.
    std::string crowded = R"({"GenerationRecord":[{})";
    for (int i = 0; i < 1'000'000; ++i)
        crowded += ",{}";
    // Half a million nested arrays, which would exhaust the stack of a parser that recursed
    // without a limit.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');

    startInLocker(keyHolder());
    const auto before = belongings();
    // In turn: cut off, without its list, not JSON, a word where a number belongs, nested too
    // deeply, a name of a megabyte, and too many records.
    for (const std::string& book :
         {bookOf(2).substr(0, 200), std::string("{}"), std::string("]]"),
          std::string(R"({"GenerationRecord":[{"MaxSize":"big"}]})"),
          R"({"GenerationRecord":[{"Name":)" + deep + "}]}",
          R"({"GenerationRecord":[{"Name":")" + std::string(1 << 20, 'a') + R"("}]})", crowded + "]}"}) {
        // Shortened, as some of these books are megabytes long.
        SCOPED_TRACE(book.substr(0, 50));
        // Everything but the book is good, so a refusal can only be due to the book.
        auto locker = sayosLocker();
        locker.transfer_json = book;
        http.answer(path::receiveLocker, toJson(locker));
        askForLocker(*this, "NEW-KEY");
        EXPECT_EQ(takeError(), kFailed);
        EXPECT_EQ(text("transferCodeInputField_getLocker"), "");
        tap("lockerPage5Back");
    }
    EXPECT_EQ(belongings(), before);
}

// The huge texts consist of digits and come with a good code or a good first list, so that their
// length alone condemns them. One oversized part spoils the whole answer.
TEST_F(Lockers, AKeyNameOrListOfAMegabyteIsNeverSaved) {
    const std::string huge(1 << 20, '1');
    http.answer(path::uploadLocker, toJson(UpdateLockers::Response{huge, "0"}));
    http.answer(path::checkGifts, toJson(ReceivingLockers::Response{"1,0,0", huge}));
    http.answer(path::receiveLocker, toJson(ReceivingLockers::Response{.researcherName = huge}));
    startInLocker(keyHolder());
    const auto before = belongings();
    for (const char* button : {"UpdateLockerButton", "checkPresentButton"}) {
        tapAndWait(*this, button);
        EXPECT_EQ(takeError(), kFailed) << button;
    }
    askForLocker(*this, "NEW-KEY");
    EXPECT_EQ(takeError(), kFailed);
    // A plain truth check keeps a failure from printing megabytes of values.
    EXPECT_TRUE(belongings() == before);
}

TEST_F(Lockers, ABookThatCannotBeWrittenFailsTheReceive) {
    startInLocker(keyHolder());
    // Fetched while the disk still works, so that the failure falls into the second step.
    askForLocker(*this, "NEW-KEY");
    const auto book = folder.path() / "generations.json";
    std::filesystem::remove(book);
    // A directory that is not empty cannot be replaced by a file, so writing the book must fail.
    std::filesystem::create_directories(book / "in-the-way");
    // Taken after the book was removed, since belongings() reads that very file.
    const auto before = belongings();

    tapAndWait(*this, "generationReflectionButton");
    EXPECT_EQ(takeError(), kFailed);
    EXPECT_EQ(belongings(), before);
}

TEST_F(Lockers, TheBrowserAndForgettingTheKeyAskFirst) {
    settings.webHost = "https://web.test";
    // The key needs escaping in a link: space becomes %20, & becomes %26, é its two UTF-8 bytes
    // %C3%A9, and # becomes %23.
    startInLocker(keyHolder().with(key::transferCode, "a b&é#").with(key::availableGiftList, "1,0,0"));
    tap("mysteryCodeButton");
    EXPECT_THAT(device.opened, IsEmpty());
    tap("confirmMysteryCode");
    tap("lockerHelpButton");
    tap("confirmLockerHelp");
    EXPECT_THAT(device.opened, ElementsAre("https://service.test/kagirocode/?id=a%20b%26%C3%A9%23",
                                           "https://web.test/about_locker"));

    tap("forgetKeyButton");
    // Escape answers the question with no, so name and key stay until the second try confirms.
    pressEscape();
    EXPECT_EQ(saved(key::researcherName), "Rin");
    tap("forgetKeyButton");
    tap("confirmForgetKey");
    EXPECT_EQ(saved(key::transferCode), "");
    EXPECT_EQ(saved(key::researcherName), "");
    // Gifts already unlocked outlive the key they came with.
    EXPECT_EQ(saved(key::availableGiftList), "1,0,0");
    EXPECT_TRUE(shown("createLockerButtonObj"));
    EXPECT_FALSE(tryTap("checkPresentButton"));
}

// The steps share one game, and each starts from the lists the one before has left. Note 7 appears
// when something new has come, note 8 when nothing has; a list that merely shrinks is not news.
// The failed last step keeps both lists.
TEST_F(Lockers, APackageCheckBringsTheListsInLine) {
    struct Case {
        const char *gifts, *ornaments, *note, *savedOrnaments, *uncovered;
    };
    startInLocker(keyHolder().with(key::availableOkimonoList, "0,1"));
    // Gifts are read by position: "1,0,1" uncovers 0 and 2. In "x,1,,1,1,1" the unreadable and the
    // missing entry count as not owned, which leaves 1 and 3 among the four covers.
    for (const Case& step : {Case{"0,0,0", "0,1", "lockerInfo8", "0,1", ""},
                             {"1,0,1", "0,1", "lockerInfo7", "0,1", "02"},
                             {"1,0,1", "1,1", "lockerInfo7", "1,1", "02"},
                             {"1,0,1", "", "lockerInfo8", "0,0", "02"},
                             {"x,1,,1,1,1", "", "lockerInfo7", "0,0", "13"},
                             {"", "1,1", "lockerInfo1", "0,0", "13"}}) {
        SCOPED_TRACE(std::string(step.gifts) + " and " + step.ornaments);
        http.answer(path::checkGifts, toJson(ReceivingLockers::Response{step.gifts, step.ornaments}));
        tapAndWait(*this, "checkPresentButton");
        tap(step.note + std::string("Back"));

        std::string uncovered;
        for (const char gift : {'0', '1', '2', '3'})
            if (!object(std::string("giftCover") + gift).isShown())
                uncovered += gift;
        EXPECT_EQ(uncovered, step.uncovered);
        EXPECT_EQ(saved(key::availableOkimonoList), step.savedOrnaments);
    }
}

// Bad servers

struct BadServer {
    const char* name;
    /// Spoils what would have been a good answer to one call.
    std::function<void(FakeHttp&, const char* path)> spoil;

    // GoogleTest finds this by argument lookup and uses the name as the test's suffix, so names
    // must be unique and purely alphanumeric.
    friend void PrintTo(const BadServer& server, std::ostream* out) { *out << server.name; }
};

/// Holds what any of the calls needs to succeed.
std::string goodForAnyCall(std::string_view more = {}) {
    return R"({"researcher_id":"OLD-KEY","error_code":"0","researcherName":"Sayo","get_gift_list":"1,1,1",)"
           R"("ticket_possessions":2,"result_code":1)" +
           std::string(more) + "}";
}

auto answering(std::string body, Seconds delay = {}) {
    // Captures by value, as the function is called long after these parameters are gone.
    return [=](FakeHttp& http, const char* path) { http.answer(path, body, delay); };
}

// Truncated keeps 130 of 131 characters and so lacks only the closing brace. WronglyTyped repeats
// good members with the wrong type. Huge is good JSON padded with blanks beyond the longest
// message allowed.
const std::vector<BadServer> kBadServers{
    {"Down", [](FakeHttp& http, const char* path) { http.forget(path); }},
    {"Slow", answering(goodForAnyCall(), 10min)},
    {"Failing", [](FakeHttp& http, const char* path) { http.answerWithStatus(path, 500); }},
    {"Truncated", answering(goodForAnyCall().substr(0, 130))},
    {"NotJson", answering("<html>Please log in to use this network</html>")},
    {"NotAnObject", answering("[" + goodForAnyCall() + "]")},
    {"WronglyTyped", answering(goodForAnyCall(R"(,"error_code":0,"mp":"many","result_code":"1")"))},
    {"Huge", [](FakeHttp& http,
                const char* path) { http.answer(path, goodForAnyCall(std::string(kLongestMessage, ' '))); }},
};

class BadServers : public Lockers, public testing::WithParamInterface<BadServer> {
protected:
    void spoil(const char* path) { GetParam().spoil(http, path); }
};

// A path stays spoiled once it is, so the order matters: askForLocker() needs a good receive
// answer to reach the badge download, and receiving is therefore spoiled after it.
TEST_P(BadServers, EveryFlowShowsItsErrorAndLosesNothing) {
    startInLocker(keyHolder());
    const auto before = belongings();
    const auto expectFailure = [&](const char* path, const char* button) {
        SCOPED_TRACE(path);
        spoil(path);
        tapAndWait(*this, button);
        EXPECT_EQ(takeError(), kFailed);
        // Compared with the state before the first flow, so no failure may leave a trace for the
        // next.
        EXPECT_EQ(belongings(), before);
    };
    expectFailure(path::uploadLocker, "UpdateLockerButton");
    expectFailure(path::checkGifts, "checkPresentButton");
    askForLocker(*this, "NEW-KEY");
    expectFailure(path::downloadBadges, "generationReflectionButton");
    tap("lockerPage6Back");
    tap("migrateButton");
    typeInto("transferCodeInputField_getLocker", "NEW-KEY");
    expectFailure(path::receiveLocker, "getLockerButton");

    startInLocker(adult());
    spoil(path::createLocker);
    typeInto("researcherNameInputField", "Rin");
    tapAndWait(*this, "createLockerButtonObj");
    EXPECT_EQ(takeError(), kFailed);
    EXPECT_EQ(saved(key::transferCode), "");

    start(keyHolder());
    // Only the use of a ticket is spoiled yet. The count must still succeed, or the button could
    // not be tapped.
    spoil(path::useTicket);
    openTickets(*this);
    tap("UseEbiTicketButton");
    wait(1s);
    EXPECT_THAT(text("Ebi_ticket_error_txt"), HasSubstr("has not answered"));
    EXPECT_EQ(saved(key::AutoClean), 0);
    tap("panel17Back");
    spoil(path::countTickets);
    openTickets(*this);
    EXPECT_FALSE(tryTap("UseEbiTicketButton"));
}

// The empty prefix leaves names such as BadServers.EveryFlowShowsItsErrorAndLosesNothing/Down.
INSTANTIATE_TEST_SUITE_P(, BadServers, testing::ValuesIn(kBadServers), testing::PrintToStringParamName());

} // namespace
} // namespace morqi
