// What the server does with callers who do not behave.

#include "server/GuessLimit.h"
#include "server/ServerTest.h"

#include <QTcpSocket>
#include <QUrl>

namespace morqi {
namespace {

using namespace messages;
using server::GuessLimit;
using testing::HasSubstr;

// Adds two ways of misbehaving to the running server: raw bytes, and an upload that is right but
// for one piece.
class Refusals : public ServerTest {
protected:
    /// Sends bytes that no client library would, and gives the reply's status.
    int statusOfRaw(const std::string& request) const {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", QUrl(server.url().c_str()).port());
        socket.write(QByteArray::fromStdString(request));
        // The bytes are only buffered while the socket connects, so this wait also finishes the
        // connection and sends them. It ends without a line if the server hangs up or the wait
        // times out.
        while (!socket.canReadLine() && socket.waitForReadyRead()) {
        }
        // "HTTP/1.1 413 ..." gives 413. Without a reply the result is 0, which no expectation here
        // accepts.
        return socket.readLine().split(' ').value(1).toInt();
    }

    std::string uploadWith(const std::string& original, const std::string& replacement) const {
        std::string body = toJson(anUpload());
        // Only the first match changes. If the text is not in the JSON, `replace` throws, so a
        // case cannot quietly send the untouched upload.
        return body.replace(body.find(original), original.size(), replacement);
    }
};

TEST_F(Refusals, EveryCallNeedsBothCredentials) {
    // One ticket to lose: a useTicket call that got through would lower the count checked at the
    // end.
    server.grantTickets(key, 1);
    const std::string token = TestServer::kToken, secretKey = TestServer::kSecretKey;
    for (const char* call : {path::createLocker, path::uploadLocker, path::receiveLocker, path::checkGifts,
                             path::countTickets, path::useTicket, path::uploadBadges, path::downloadBadges})
        for (const std::string& body :
             {uploadWith(token, ""), uploadWith(token, secretKey),
              uploadWith(secretKey, secretKey.substr(0, 39)), uploadWith(secretKey, secretKey + "x")}) {
            const auto answer = server.post(call, body);
            EXPECT_EQ(answer.status, 403) << call << body;
            EXPECT_EQ(answer.body, "");
        }
    // The refused bodies carried 700 MP, so 0 shows that none of them was stored.
    EXPECT_EQ(receive(key).mp, 0);
    EXPECT_EQ(countTickets().ticket_possessions, 1);
}

TEST_F(Refusals, MalformedAndOversizedCallsChangeNothing) {
    const std::string before = toJson(receive(key));
    // The filler alone is kLongestMessage long, so the JSON around it takes the body over that
    // size.
    const std::string huge = uploadWith("{}", std::string(kLongestMessage, 'x'));
    // The million open brackets would exhaust the stack of a reader that recurses without a limit.
    const std::vector<std::pair<std::string, int>> bodies{
        {"", 400},
        {"[]", 400},
        {toJson(anUpload()).substr(0, 150), 400},
        {uploadWith(":700", R"(:"700")"), 400},
        {uploadWith(R"("transfer_json":"{}",)", ""), 400},
        {R"({"deep":)" + std::string(1'000'000, '['), 400},
        {uploadWith("0,0,0", std::string(5000, ',')), 413},
        {huge, 413},
    };
    for (const auto& [body, status] : bodies)
        EXPECT_EQ(server.post(path::uploadLocker, body).status, status) << body.substr(0, 300);

    const std::string head = "POST " + std::string(path::uploadLocker) + " HTTP/1.1\r\n";
    // A chunked request states no total length beforehand. Chunk sizes are hexadecimal, and a
    // chunk of size 0 ends the body.
    EXPECT_EQ(statusOfRaw(head + "Transfer-Encoding: chunked\r\n\r\n" +
                          QByteArray::number(huge.size(), 16).data() + "\r\n" + huge + "\r\n0\r\n\r\n"),
              413);
    EXPECT_EQ(
        statusOfRaw(head + "Content-Type: multipart/form-data; boundary=a\r\nContent-Length: 0\r\n\r\n"),
        400);
    std::string manyHeaders = "GET / HTTP/1.1\r\n";
    // At 11 bytes a line, this adds 3090 headers.
    while (manyHeaders.size() < 34'000)
        manyHeaders += "More: yes\r\n";
    EXPECT_EQ(statusOfRaw(manyHeaders + "\r\n"), 400);
    // The request line never ends, so the answer has to come without waiting for the rest of it.
    EXPECT_EQ(statusOfRaw("GET /" + std::string(34'000, 'a')) / 100, 4);
    EXPECT_EQ(statusOfRaw("nonsense\r\n\r\n"), 400);
    EXPECT_EQ(statusOfRaw("GET / HTTP/1.1\r\nRange: bytes=0-1,99999-999999\r\n\r\n"), 200);
    EXPECT_EQ(server.get(path::uploadLocker).status, 405);
    EXPECT_EQ(server.post("/about_locker", "").status, 404);
    EXPECT_EQ(server.post(path::uploadBadges, uploadWith(R"("name")", R"("flg_list":"1,1","name")")).status,
              400);
    EXPECT_EQ(server.post("/kagirocode/redeem", R"({"id":1,"code":"A"})").status, 400);
    EXPECT_EQ(toJson(receive(key)), before);
}

TEST_F(Refusals, NoPathLeadsOutOfTheSite) {
    // Both files are published first, so that a 4xx below does not merely mean that there was
    // nothing to find.
    server.publish("/../outside.json", "{}");
    server.publish("/.hidden.json", "{}");
    const std::string outside = server.certificate().replace_filename("outside.json");
    for (const std::string& path : std::vector<std::string>{
             "/../outside.json", "/%2e%2e/outside.json", "/photos/..%2f..%2foutside.json",
             "/..\\outside.json", "/" + outside, outside, "../outside.json", "/../data/lockers.db",
             "/.hidden.json", "/index.html%00.png", "/" + std::string(5000, 'a') + ".png"})
        EXPECT_EQ(server.get(path).status / 100, 4) << path;
}

TEST_F(Refusals, WrongKeysAndCodesShutOutEvenTheRightOnesAndStayOutOfTheLog) {
    server.addCode("RIGHT", Prize::Tickets, 1);
    // Right keys and empty ones must not count as guesses. Each is sent kFreeGuesses times, enough
    // to use up the allowance and spoil the "no-code" answers below if it did.
    for (int count = 0; count < 2 * GuessLimit::kFreeGuesses; ++count)
        receive(count % 2 ? key : "");
    // Each round makes two wrong guesses, a key and a code. Half of kFreeGuesses rounds therefore
    // reach the limit only if both kinds go into one count.
    for (int count = 0; count < GuessLimit::kFreeGuesses / 2; ++count) {
        EXPECT_EQ(receive("WRONG").researcherName, "");
        EXPECT_THAT(server.redeem(key, "WRONG").body, HasSubstr("no-code"));
    }
    EXPECT_EQ(server.redeem(key, "RIGHT").status, 429);
    for (const char* call : {path::receiveLocker, path::checkGifts, path::downloadBadges})
        EXPECT_EQ(server.post(call, toJson(anUpload())).status, 429) << call;
    EXPECT_EQ(upload(anUpload()).error_code, "1");
    EXPECT_EQ(useTicket().result_code, 4);

    // Puts the key into a request's address, where a log of requests would show it.
    server.get("/kagirocode/?id=" + key);
    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(server.log(), "");
}

TEST(GuessLimit, ForgivesOneGuessAtATimeAndMindsEachAddressAlone) {
    GuessLimit limit;
    auto now = GuessLimit::Clock::now();
    // Counting uses the guesses up, so a second call at the same time would find none. The cap of
    // 100 ends the loop if the limit never refuses.
    const auto guessesLeft = [&](const std::string& address) {
        int guesses = 0;
        for (; guesses < 100 && limit.allows(address, now); ++guesses)
            limit.countWrongGuess(address, now);
        return guesses;
    };
    EXPECT_EQ(guessesLeft("a"), 20);
    now += std::chrono::seconds(25);
    EXPECT_EQ(guessesLeft("b"), 20);
    // Only two of the 20 are forgiven after 25 seconds, while "b" had its full allowance.
    EXPECT_EQ(guessesLeft("a"), 2);
    now += std::chrono::hours(24);
    // A whole day restores the 20 and no more: unused time does not pile up.
    EXPECT_EQ(guessesLeft("a"), 20);
}

} // namespace
} // namespace morqi
