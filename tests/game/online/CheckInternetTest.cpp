/*
 * Runs the connection probe against fake hosts and reads its verdict, its requests and its log
 * lines. The service host is asked first and the web host stands in when that fails; configured
 * probe addresses take the place of both.
 */
#include "game/online/CheckInternet.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Probe : public GameTest {
protected:
    // The verdict is static and outlives a test, so it is reset here lest a success be carried
    // over.
    Probe() {
        settings.serviceHost = "https://service.test";
        settings.webHost = "https://web.test";
        CheckInternet::FinishedCheckInternetAccess(false);
    }

    std::vector<std::string> warnings() const {
        std::vector<std::string> lines = log;
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("インターネット"); });
        return lines;
    }
};

TEST_F(Probe, AsksTheSecondHostOnlyWhenTheFirstFails) {
    // An answer after a minute comes too late for the probe, which has timed out and moved on
    // within two seconds.
    http.answer("service.test", "", 1min);
    http.answer("web.test", "");
    start(adult());
    EXPECT_FALSE(CheckInternet::GetInternet());
    wait(2s);
    EXPECT_TRUE(CheckInternet::GetInternet());
    EXPECT_THAT(warnings(), ElementsAre("インターネット接続確認失敗 https://service.test : result "
                                        "ConnectionError : error Request timeout"));

    http.answer("service.test", "");
    http.sent.clear();
    wait(10s);
    // One probe a second, each content with the first host.
    EXPECT_EQ(http.sentTo("service.test").size(), 10U);
    EXPECT_THAT(http.sentTo("web.test"), IsEmpty());
}

TEST_F(Probe, SendsNothingWithoutANetwork) {
    settings.probeAddresses = {"https://probe.test"};
    http.answer("probe.test", "");
    start(adult());
    EXPECT_TRUE(CheckInternet::GetInternet());

    http.onNetwork = false;
    wait(1s);
    EXPECT_FALSE(CheckInternet::GetInternet());
    EXPECT_EQ(http.sentTo("probe.test").size(), 1U);
    EXPECT_THAT(warnings(), ElementsAre("インターネット接続確認失敗、回線に繋がっていません"));
}

} // namespace
} // namespace morqi
