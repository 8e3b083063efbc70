// What the server does with callers who are slow, who keep their connections, who are many behind one
// address, or who stand behind a proxy.

#include "server/Connection.h"
#include "server/GuessLimit.h"
#include "server/ServerTest.h"
#include "server/Service.h"
#include "server/Wire.h"

#include <future>

namespace morqi {
namespace {

using namespace messages;
using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// Builds a whole HTTP/1.1 request. Each line in headers must end with its own CRLF. The true
// Content-Length is added for a body or a POST, unless headers already names one; a test can thus
// announce 100000 bytes and send none.
std::string requestOf(const std::string& method, const std::string& path, const std::string& body = "",
                      const std::string& headers = "") {
    const bool announces =
        headers.find("Content-Length") == std::string::npos && (!body.empty() || method == "POST");
    return method + " " + path + " HTTP/1.1\r\nHost: morqi\r\n" + headers +
           (announces ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "") + "\r\n" + body;
}

class Connections : public ServerTest {
protected:
    // Token and secret key are right, so the answer depends on the typed locker key alone.
    std::string keyRequest(const std::string& typed) const {
        return toJson(KeyRequest{TestServer::kToken, TestServer::kSecretKey, typed});
    }
};

Milliseconds since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
}

// Four kinds of slow caller run side by side on their own threads while this thread keeps asking
// as an ordinary client. Their waits overlap, so the test lasts about one bound instead of four,
// and the times are compared at the end.
TEST_F(Connections, SlowSendersAreCutOffAtTheirBoundsWhileOthersAreAnswered) {
    static constexpr Milliseconds kBound = server::kHeadWithin;
    static_assert(server::kLongestSilence == server::kHeadWithin, "one bound for all the cases below");
    // More heads than a server with a thread for each connection would have threads, from several
    // addresses, each sending a byte now and then. One thread keeps them all going.
    constexpr int kStalledHeads = 100, kAddresses = 10;
    auto stalledHeads = std::async(std::launch::async, [port = server.port()] {
        std::vector<std::unique_ptr<Wire>> wires;
        for (int wire = 0; wire < kStalledHeads; ++wire) {
            wires.push_back(std::make_unique<Wire>(port, "127.0.1." + std::to_string(1 + wire % kAddresses)));
            // Stops inside a header name, so the bytes that follow only lengthen that name and the
            // head never ends.
            wires.back()->send("GET / HTTP/1.1\r\nHo");
        }
        // Taken once all wires are open, so the earliest ones have already waited a little; the
        // lower limit at the end leaves room for that.
        const auto start = std::chrono::steady_clock::now();
        // The maximum marks a wire that is still open. If one is never cut off, it is also the
        // result, and fails the upper limit below.
        std::vector<Milliseconds> cutOff(kStalledHeads, Milliseconds::max());
        for (int left = kStalledHeads; left > 0 && since(start) < kBound + 10s;) {
            // A wire counts as cut off when a byte can no longer be sent or the server has closed
            // it. Each open wire gets one byte per pass, about every 250 ms.
            for (int wire = 0; wire < kStalledHeads; ++wire)
                if (cutOff[wire] == Milliseconds::max() &&
                    (!wires[wire]->send("s") || wires[wire]->closesWithin(0ms))) {
                    cutOff[wire] = since(start);
                    --left;
                }
            std::this_thread::sleep_for(250ms);
        }
        // Gives the slowest wire's time, so the upper limit holds for all hundred.
        return std::ranges::max(cutOff);
    });
    const auto cutOffAfter = [](int port, std::string start, std::string trickled) {
        // Captured by copy, because the thread goes on after this call has returned and its
        // parameters are gone.
        return std::async(std::launch::async, [=] {
            Wire wire(port);
            wire.send(start);
            return wire.trickle(trickled, 250ms, kBound + 10s);
        });
    };
    // The head is complete here, so it is the wait for the announced body that must run out.
    auto slowBody = cutOffAfter(
        server.port(), requestOf("POST", path::receiveLocker, "", "Content-Length: 100000\r\n"), "{}");
    // What was sent fast buys no silence afterwards.
    auto burstThenSilence = std::async(std::launch::async, [port = server.port()] {
        Wire wire(port);
        // Sends half of the 2 MiB it announces. The clock starts only after the burst, so the time
        // measured is pure silence.
        wire.send(requestOf("POST", path::uploadLocker, std::string(1 << 20, ' '),
                            "Content-Length: " + std::to_string(2 << 20) + "\r\n"));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(wire.closesWithin(kBound + 30s));
        return since(start);
    });
    TestServer secure(TestServer::Transport::Tls);
    // Connects to the TLS port and never starts the handshake. The references are good for as long
    // as the thread runs: the future is declared after the server, and its destructor waits for
    // the thread.
    auto silentHandshake = std::async(std::launch::async, [&] {
        Wire wire(secure.port());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(wire.closesWithin(server::kHandshakeWithin + 10s));
        return since(start);
    });

    // One connection reused through all ten probes, next to a separate request for the front page
    // each time. The probes take at least five seconds, during which the stalled callers are still
    // connected.
    Wire kept(server.port());
    for (int probe = 0; probe < 10; ++probe) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(server.get("/").status, 200);
        ASSERT_TRUE(kept.send(requestOf("POST", path::receiveLocker, keyRequest(key))));
        // A missing reply becomes an empty answer, which fails this check without throwing out of
        // the test.
        EXPECT_THAT(kept.receive().value_or(TestServer::Answer{}).body, testing::HasSubstr("Ada"));
        EXPECT_LT(since(start), 2s);
        std::this_thread::sleep_for(500ms);
    }
    // get() waits for each caller to finish. One window serves all four: no more than half a
    // second early and two seconds late.
    for (auto* cutOff : {&stalledHeads, &slowBody, &burstThenSilence, &silentHandshake}) {
        const Milliseconds after = cutOff->get();
        EXPECT_GE(after, kBound - 500ms);
        EXPECT_LE(after, kBound + 2s);
    }
}

// Mixes a plain GET, a POST with a body and a HEAD on one wire, so bytes left over from one
// exchange would spoil the next.
TEST_F(Connections, AKeptConnectionServesRequestAfterRequest) {
    Wire wire(server.port());
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(wire.send(requestOf("GET", "/")));
        EXPECT_EQ(wire.receive().value().status, 200);
        ASSERT_TRUE(wire.send(requestOf("POST", path::countTickets, keyRequest(key))));
        EXPECT_EQ(wire.receive().value().body, R"({"ticket_possessions":0,"result_code":1})");
        ASSERT_TRUE(wire.send(requestOf("HEAD", "/about_locker")));
        const auto head = wire.receive(10s, /*toHead=*/true).value();
        EXPECT_EQ(head.status, 200);
        EXPECT_EQ(head.body, "") << "a HEAD has no body, and the next reply must not be taken for one";
    }
    // Pipelined, in one write.
    wire.send(requestOf("GET", "/nowhere") + requestOf("POST", path::receiveLocker, keyRequest(key)));
    // Replies must come in the order of the requests. The 404 does not end the connection: the
    // second request is answered and the wire stays open.
    EXPECT_EQ(wire.receive().value().status, 404);
    EXPECT_THAT(wire.receive().value().body, testing::HasSubstr("Ada"));
    EXPECT_FALSE(wire.closesWithin(300ms));
}

// Each case sends all its bytes in one go, then expects the listed statuses in order, a close
// within the linger time, and nothing more. The valid GET at the end of several cases is there to
// show that it goes unanswered.
TEST_F(Connections, BadInputGetsAClearRefusalAndLosesNothing) {
    std::string upload = toJson(anUpload());
    // Only the first 20 bytes count as the body, which is broken JSON and gives the first 400. The
    // rest is read as the head of a next request, ended by the blank line added here, and gives
    // the second.
    const std::string announcedShort = "POST " + std::string(path::uploadLocker) +
                                       " HTTP/1.1\r\nContent-Length: 20\r\n\r\n" + upload + "\r\n\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> statuses;
    };
    // The GET with a body is answered, but the connection closes after it, so hello is not read as
    // a request. With Expect: 100-continue, a body over the limit gets its 413 straight away,
    // while an acceptable one gets the interim 100 before its 200.
    const std::vector<Case> cases{
        {"a malformed head", "GET / HTTP/1.1\r\nno colon here\r\n\r\n" + requestOf("GET", "/"), {400}},
        {"a body longer than announced", announcedShort + requestOf("GET", "/"), {400, 400}},
        {"a header line without an end", "GET / HTTP/1.1\r\nHost: " + std::string(40'000, 'a'), {400}},
        {"a request after one that cannot be read", "nonsense\r\n\r\n" + requestOf("GET", "/"), {400}},
        {"a body on a request that takes none",
         requestOf("GET", "/", "", "Content-Length: 5\r\n") + "hello" + requestOf("GET", "/"),
         {200}},
        {"a body announced over the limit, and not sent",
         requestOf("POST", path::uploadLocker, "", "Content-Length: 9000000\r\n"),
         {413}},
        {"a body announced over the limit, that waits to be asked for",
         requestOf("POST", path::uploadLocker, "", "Expect: 100-continue\r\nContent-Length: 9000000\r\n"),
         {413}},
        {"a body that waits to be asked for",
         requestOf("POST", path::receiveLocker, keyRequest(key),
                   "Expect: 100-continue\r\nConnection: close\r\n"),
         {100, 200}},
    };
    for (const auto& [what, bytes, statuses] : cases) {
        Wire wire(server.port());
        wire.send(bytes);
        for (const int status : statuses)
            EXPECT_EQ(wire.receive().value_or(TestServer::Answer{}).status, status) << what;
        EXPECT_TRUE(wire.closesWithin(server::kLingerFor + 1s)) << what;
        EXPECT_FALSE(wire.receive()) << what << ": nothing after the refusal is answered";
    }
    // An accepted upload from anUpload() would have left 700 here.
    EXPECT_EQ(receive(key).mp, 0);
    EXPECT_EQ(server.get("/").status, 200);
}

// With a cap of three, the fourth connection from one address is refused, while another address
// and a trusted proxy with five connections are served.
TEST(ConnectionLimits, TheCapForOneAddressRefusesTheNextAndLetsOthersIn) {
    TestServer server(TestServer::Transport::Plain,
                      {"--connections-per-address", "3", "--trusted-proxies", "127.0.0.9"});
    // A refused caller may notice when sending or by getting no reply, and both count as not
    // answered.
    const auto answers = [&](Wire& wire) {
        return wire.send(requestOf("GET", "/")) &&
               wire.receive(2s).value_or(TestServer::Answer{}).status == 200;
    };
    // Held by pointer so that the connections stay open, and keep their places, until one is
    // dropped on purpose.
    std::vector<std::unique_ptr<Wire>> household;
    for (int device = 0; device < 3; ++device) {
        household.push_back(std::make_unique<Wire>(server.port()));
        EXPECT_TRUE(answers(*household.back())) << device;
    }
    Wire fourth(server.port());
    EXPECT_FALSE(answers(fourth));
    EXPECT_TRUE(fourth.closesWithin(1s));

    Wire neighbour(server.port(), "127.0.0.2");
    EXPECT_TRUE(answers(neighbour));
    std::vector<std::unique_ptr<Wire>> proxy;
    for (int connection = 0; connection < 5; ++connection) {
        proxy.push_back(std::make_unique<Wire>(server.port(), "127.0.0.9"));
        EXPECT_TRUE(answers(*proxy.back())) << "a trusted proxy carries many players";
    }

    // Closes one connection. The server learns of it a little later, hence up to 50 tries with
    // pauses; each refused try closes at the end of its pass and so takes no place itself.
    household.pop_back();
    bool admitted = false;
    for (int tries = 0; tries < 50 && !admitted; ++tries) {
        Wire again(server.port());
        admitted = answers(again);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(admitted) << "a closed connection gives its place back";
}

// One caller stalls in the middle of an upload and keeps its part of the budget. A second body
// that does not fit beside it must get 503, a smaller or more distant one must pass, and finishing
// the first must free its part.
TEST(ConnectionLimits, BodiesThatArriveTogetherShareOneBudgetAndEachAddressAPart) {
    const std::string creation = toJson(CreateLockers::Request{
        .token = TestServer::kToken, .secret_key = TestServer::kSecretKey, .name = "Bo"});
    // Turned away once read, so that tries which come too early make nothing.
    const std::string stranger =
        toJson(CreateLockers::Request{.token = "wrong", .secret_key = "wrong", .name = "Bo"});
    // Trailing spaces bring the JSON to an exact size without changing its meaning. size must not
    // be below the length of the JSON, or the subtraction wraps around.
    const auto padded = [](const std::string& json, std::size_t size) {
        return json + std::string(size - json.size(), ' ');
    };
    constexpr std::size_t kKiB = 1 << 10, kMiB = 1 << 20;
    // The server may not have read all that the stalled caller sent, so the next body is tried until it has.
    constexpr Milliseconds kTryEvery{50};
    constexpr auto kTryFor = server::kLongestSilence / 2; // before the stalled body is cut off
    struct Case {
        const char* what;
        const char* budgetMegabytes;
        std::size_t stalled, sent; ///< a body from 127.0.0.1, and the bytes of its request that are sent
        const char* nextFrom;
        std::size_t next;      ///< which does not fit beside it
        std::size_t elsewhere; ///< which does, from another address
    };
    // In the first case the 500 KiB already sent and 600 KiB more exceed 1 MB, while 100 KiB more
    // do not. In the second, 6 and 5 MiB exceed one address's eighth of 80 MB, which is 10, but
    // the same 5 MiB fit when they come from elsewhere.
    const std::vector<Case> cases{
        {"the budget of all", "1", 700 * kKiB, 500 * kKiB, "127.0.0.2", 600 * kKiB, 100 * kKiB},
        {"the share of one address, an eighth", "80", 7 * kMiB, 6 * kMiB, "127.0.0.1", 5 * kMiB, 5 * kMiB},
    };
    for (const auto& [what, budgetMegabytes, stalled, sent, nextFrom, next, elsewhere] : cases) {
        TestServer server(TestServer::Transport::Plain, {"--body-budget-mb", budgetMegabytes});
        const std::string first = requestOf("POST", path::createLocker, padded(creation, stalled));
        Wire uploading(server.port());
        uploading.send(first.substr(0, sent));

        int status = 0;
        for (const auto giveUp = std::chrono::steady_clock::now() + kTryFor;
             std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(kTryEvery)) {
            Wire wire(server.port(), nextFrom);
            wire.send(requestOf("POST", path::createLocker, padded(stranger, next)));
            // While the stalled bytes are not yet counted, the stranger's body is read and turned
            // down for its token. 503 is the sign that the budget refused it, and ends the tries.
            if ((status = wire.receive().value_or(TestServer::Answer{}).status) == 503) {
                EXPECT_TRUE(wire.closesWithin(server::kLingerFor + 1s)) << what;
                break;
            }
        }
        EXPECT_EQ(status, 503) << what;
        Wire other(server.port(), "127.0.0.3");
        other.send(requestOf("POST", path::createLocker, padded(stranger, elsewhere)));
        // 403 means the body was taken in and judged by its wrong token, so it got past the
        // budget.
        EXPECT_EQ(other.receive().value_or(TestServer::Answer{}).status, 403) << what;

        // The stalled caller kept its place throughout: the remaining bytes complete a valid
        // request, and the locker is made.
        uploading.send(first.substr(sent));
        EXPECT_THAT(uploading.receive().value_or(TestServer::Answer{}).body,
                    testing::HasSubstr(R"("error_code":"0")"))
            << what;
        // The size that was refused beside the stalled body now fits.
        EXPECT_THAT(server.post(path::createLocker, padded(creation, next)).body,
                    testing::HasSubstr(R"("error_code":"0")"))
            << what << ": an answered body gives its share back";
    }
}

TEST_F(Connections, MakingLockersIsLimitedForEachAddress) {
    const std::string creation = toJson(CreateLockers::Request{
        .token = TestServer::kToken, .secret_key = TestServer::kSecretKey, .name = "Bo"});
    int made = 1; // the fixture's
    // The upper bound ends the loop even if no limit ever applies. Otherwise it stops at the first
    // refusal, which is not counted.
    while (made < 2 * server::Service::kFreeCreations &&
           server.post(path::createLocker, creation).status == 200)
        ++made;
    EXPECT_EQ(made, server::Service::kFreeCreations);
    EXPECT_EQ(server.post(path::createLocker, creation).status, 503);

    // The count belongs to the address, so another one can still create a locker with the same
    // request.
    Wire elsewhere(server.port(), "127.0.0.2");
    elsewhere.send(requestOf("POST", path::createLocker, creation));
    EXPECT_THAT(elsewhere.receive().value().body, testing::HasSubstr(R"("error_code":"0")"));
}

// Uses up the free guesses of one address, then probes with others to learn which address the
// server charged. The counts last for the whole test, so the order of the checks matters.
TEST(ConnectionLimits, AForwardedAddressCountsOnlyWhenItComesFromATrustedProxy) {
    TestServer server(TestServer::Transport::Plain, {"--trusted-proxies", "127.0.0.2,::1"});
    // A wrong key is answered with 200 as long as guesses are left and with 429 once they are used
    // up, so the status tells the state of the address that was charged.
    const auto wrongGuess = [&](const std::string& from, const std::string& forwardedFor) {
        Wire wire(server.port(), from);
        wire.send(requestOf("POST", path::receiveLocker,
                            toJson(KeyRequest{TestServer::kToken, TestServer::kSecretKey, "WRONG"}),
                            forwardedFor.empty() ? "" : "X-Forwarded-For: " + forwardedFor + "\r\n"));
        return wire.receive().value_or(TestServer::Answer{}).status;
    };
    const auto useUp = [&](const std::string& from, const std::string& forwardedFor) {
        for (int guess = 0; guess < server::GuessLimit::kFreeGuesses; ++guess)
            EXPECT_EQ(wrongGuess(from, forwardedFor), 200);
        EXPECT_EQ(wrongGuess(from, forwardedFor), 429);
    };

    // The proxy added the last address; the first was written by the player, and means nothing.
    useUp("127.0.0.2", "203.0.113.9, 198.51.100.7");
    // The address ending in .7 was last in the header and is used up, even when it now comes
    // alone.
    EXPECT_EQ(wrongGuess("127.0.0.2", "198.51.100.7"), 429);
    // Here .7 is only the first entry and .8, the last, is charged; it still has guesses.
    EXPECT_EQ(wrongGuess("127.0.0.2", "198.51.100.7, 198.51.100.8"), 200);
    // Without the header the proxy's own address is charged, which the forwarded guesses have not
    // touched.
    EXPECT_EQ(wrongGuess("127.0.0.2", ""), 200);
    // This sender is not a trusted proxy, so the used-up address it names does not count against
    // it.
    EXPECT_EQ(wrongGuess("127.0.0.1", "198.51.100.7"), 200);

    // From anyone else the header is ignored.
    useUp("127.0.0.3", "198.51.100.8");
    // Naming a new address does not help, as the sender's own is used up.
    EXPECT_EQ(wrongGuess("127.0.0.3", "198.51.100.9"), 429);
    // The address just named by the untrusted sender was not charged for it.
    EXPECT_EQ(wrongGuess("127.0.0.2", "198.51.100.9"), 200);
    // Forwarded or direct, an address has one count: the sender used up above is also refused
    // through the proxy.
    EXPECT_EQ(wrongGuess("127.0.0.2", "127.0.0.3"), 429);
}

} // namespace
} // namespace morqi
