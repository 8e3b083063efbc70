// The copy of the service that a game with no service host runs for itself.

#include "platform/desktop/LocalService.h"

#include "game/online/Messages.h"
#include "harness/TempFolder.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>

namespace morqi {
namespace {

using namespace messages;
using namespace std::chrono_literals;

constexpr auto kProgram = MORQI_BIN "/morqi-server";

// Posts a request of the given Api to the service that the settings name. The token and secret key
// are overwritten from the settings, so callers fill in only the other members. If no readable
// reply comes, value() throws, which fails the test.
template <class Api>
auto call(const Settings& settings, const char* path, typename Api::Request request) {
    request.token = settings.token;
    request.secret_key = settings.secretKey;
    const auto result = httplib::Client(settings.serviceHost).Post(path, toJson(request), "application/json");
    return fromJson<typename Api::Response>(result ? result->body : "").value();
}

// Any HTTP response counts, whatever its status; false means that none came.
bool answers(const std::string& host) {
    return static_cast<bool>(httplib::Client(host).Get("/"));
}

TEST(LocalService, AnswersAtOnceKeepsItsLockersAndHoldsNoLock) {
    const TempFolder data;
    Settings first, second;
    std::string key;
    {
        // The game's own folder is open while the service starts and is let go while it runs.
        // Opening the folder again then shows that the service's process has not kept hold of it.
        auto folder = std::make_optional<DataFolder>(data.path());
        const LocalService service(kProgram, data.path(), first);
        key = call<CreateLockers>(first, path::createLocker, {.name = "Ada"}).researcher_id;
        folder.reset();
        EXPECT_NO_THROW(DataFolder{data.path()});
    }
    // The service ended with the block above, and its process must have gone with it.
    EXPECT_FALSE(answers(first.serviceHost));
    EXPECT_EQ(std::filesystem::status(data.path() / "service/lockers.db").permissions(),
              std::filesystem::perms(0600));

    // A second service on the same folder: the locker made through the first must still be found
    // by its key.
    const LocalService service(kProgram, data.path(), second);
    EXPECT_EQ(call<ReceivingLockers>(second, path::receiveLocker, {.researcher_id = key}).researcherName,
              "Ada");
    EXPECT_THAT(second.serviceHost, testing::StartsWith("http://127.0.0.1:"));
    // The pattern must match the whole text, so token and secret key come to exactly 80 characters
    // together, all of which can stand in a URL unescaped.
    EXPECT_THAT(second.token + second.secretKey, testing::MatchesRegex("[A-Za-z0-9_-]{80}"));
    EXPECT_NE(second.token, first.token);
}

// SIGKILL runs no destructors, so the service cannot count on LocalService to stop it and must end
// without its help.
TEST(LocalService, EndsWhenTheGameIsKilled) {
    const TempFolder data;
    const auto gameThatIsKilled = [&] {
        Settings settings;
        const LocalService service(kProgram, data.path(), settings);
        // The address is written only if the service answered. One that never ran leaves no file
        // and fails the read below, instead of passing for one that has ended.
        if (answers(settings.serviceHost))
            std::ofstream(data.path() / "host") << settings.serviceHost;
        ::raise(SIGKILL);
    };
    // The statement runs in a process of its own, so its settings are lost with it and the address
    // has to come back through a file.
    EXPECT_EXIT(gameThatIsKilled(), testing::KilledBySignal(SIGKILL), "");

    std::string host;
    ASSERT_TRUE(std::ifstream(data.path() / "host") >> host);
    // The end may take a moment: up to 200 pauses of 50 ms, ten seconds, are allowed.
    for (int tries = 0; tries < 200 && answers(host); ++tries)
        std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(answers(host));
}

TEST(LocalService, AMissingProgramIsLoggedAndTheGameGoesOn) {
    std::string logged;
    console::redirect([&](console::Level, std::string_view line) { logged += line; });
    Settings settings;
    const LocalService service("/nowhere/morqi-server", "/nowhere", settings);
    // Must come before the test returns, since the redirected lambda writes to a local string.
    console::redirect({});
    EXPECT_THAT(logged, testing::HasSubstr("/nowhere/morqi-server"));
    EXPECT_EQ(settings.serviceHost, "");
}

} // namespace
} // namespace morqi
