/*
 * Sends requests through the real client to small servers on this machine and checks how replies,
 * failures, redirects and certificates are judged. A canned server plays back fixed bytes, which
 * allows replies that a proper server would not send. The client answers through the event loop,
 * which the fixture runs until the reply is there.
 */
#include "platform/desktop/QtHttp.h"

#include "harness/Playthrough.h"
#include "harness/TestServer.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace morqi {
namespace {

using testing::HasSubstr;
using Result = HttpReply::Result;

/// Answers any request with the given bytes and hangs up. Given none, it stays silent.
class CannedServer {
public:
    // Listens on a free port of the loopback address.
    explicit CannedServer(const std::string& bytes) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this, bytes] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, bytes] {
                // Kept across reads, so a test can tell whether any request arrived at all.
                heard += socket->readAll().toStdString();
                if (!bytes.empty() && socket->write(QByteArray::fromStdString(bytes)) > 0)
                    socket->disconnectFromHost();
            });
        });
    }

    // Another host name leads to the same listener, which lets a test vary how the address is
    // judged.
    std::string url(const std::string& host = "127.0.0.1") const {
        return "http://" + host + ':' + std::to_string(listener.serverPort());
    }

    std::string heard;

private:
    QTcpServer listener;
};

// The length is taken from the body, so cutting bytes off the result makes a reply that ends too
// early.
std::string response(int status, const std::string& body, const std::string& header = "Server: canned") {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n" + header +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class HttpClient : public testing::Test {
protected:
    HttpClient() { ensureApplication(); }

    static HttpReply ask(HttpRequest request, const std::string& caFile = {}) {
        QtHttp http(caFile);
        std::optional<HttpReply> reply;
        http.send(std::move(request), [&reply](HttpReply answer) { reply = std::move(answer); });
        // The answer must not come from within send(); it arrives later, through the event loop.
        EXPECT_FALSE(reply);
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // An error text is present exactly when the request failed.
        EXPECT_EQ(reply->error.empty(), reply->succeeded());
        return *reply;
    }
};

TEST_F(HttpClient, TellsEachWayThatAReplyCanFail) {
    const std::string whole = response(200, "0123456789");
    // With a limit of 10 bytes a body of 10 passes and one of 11 is a processing error. Cutting 3
    // bytes leaves 7 of the promised 10, a connection error. No failure hands over a body, not
    // even the 404 that had one.
    for (const auto& [bytes, result] : {std::pair{whole, Result::Success},
                                        {response(404, "{}"), Result::ProtocolError},
                                        {response(503, ""), Result::ProtocolError},
                                        {whole.substr(0, whole.size() - 3), Result::ConnectionError},
                                        {"no HTTP at all\r\n\r\n", Result::ConnectionError},
                                        {response(200, "01234567890"), Result::DataProcessingError}}) {
        const CannedServer server(bytes);
        const HttpReply reply = ask({.url = server.url(), .longestBody = 10});
        EXPECT_EQ(reply.result, result) << bytes;
        EXPECT_EQ(reply.body, result == Result::Success ? "0123456789" : "") << bytes;
    }
    const CannedServer silent("");
    EXPECT_EQ(ask({.url = silent.url(), .timeOut = 100ms}).error, "Request timeout");
}

TEST_F(HttpClient, SpeaksPlainHttpToThisMachineOnlyEvenWhenRedirected) {
    const CannedServer target(response(200, "here"));
    // Not a loopback address, though it leads here: the target would hear of a request that slipped through.
    const std::string elsewhere = target.url("0.0.0.0");
    // The first address is allowed, so the rule must be applied again to the place it redirects
    // to.
    const CannedServer toElsewhere(response(307, "", "Location: " + elsewhere));
    for (const std::string& url :
         {elsewhere, toElsewhere.url(), std::string("file:///etc/passwd"), std::string("/no/host")})
        EXPECT_EQ(ask({.url = url}).result, Result::ConnectionError) << url;
    EXPECT_EQ(target.heard, "");

    // A redirect within this machine is followed, also by the name localhost: the body is the
    // target's, not "moved".
    const CannedServer toTarget(response(302, "moved", "Location: " + target.url("localhost")));
    EXPECT_EQ(ask({.url = toTarget.url()}).body, "here");
}

TEST_F(HttpClient, VerifiesTheCertificate) {
    const TestServer server(TestServer::Transport::Tls);
    const HttpRequest request{.url = server.url() + "/morqi_app/notice/json/notice.json"};
    // Without the test server's certificate file the same request must fail, which shows that the
    // success below comes from that file.
    EXPECT_EQ(ask(request).result, Result::ConnectionError);
    EXPECT_THAT(ask(request, server.certificate()).body, HasSubstr("okimono_ver"));
}

} // namespace
} // namespace morqi
