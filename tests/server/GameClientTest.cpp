// The game's own HTTP client, as the server sees it: one kept connection carries its probes and its calls.

#include "harness/Playthrough.h"
#include "harness/TestServer.h"
#include "platform/desktop/QtHttp.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace morqi {
namespace {

using namespace messages;
using namespace std::chrono_literals;

/// Passes bytes both ways between the game and the server, and counts the connections that the game opens.
class Relay {
public:
    // Listens on a loopback port that the system picks, which url() then reports, so the game must
    // be pointed at url() and not at the server's own port. Each connection the game opens gets a
    // socket of its own to the server.
    explicit Relay(int serverPort) {
        listener.listen(QHostAddress::LocalHost);
        QObject::connect(&listener, &QTcpServer::newConnection, [this, serverPort] {
            QTcpSocket* game = listener.nextPendingConnection();
            // The game's socket is the parent, so deleting it later deletes this one as well.
            auto* service = new QTcpSocket(game);
            ++opened;
            service->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(serverPort));
            QObject::connect(game, &QTcpSocket::readyRead, service, [=] { service->write(game->readAll()); });
            // Sends on whatever the game's socket holds by the time the server side opens; no
            // further readyRead need come for those bytes.
            QObject::connect(service, &QTcpSocket::connected, service,
                             [=] { service->write(game->readAll()); });
            QObject::connect(service, &QTcpSocket::readyRead, game, [=] { game->write(service->readAll()); });
            // A close by the server is passed on, so the game sees its connection end as it would
            // without the relay between them.
            QObject::connect(service, &QTcpSocket::disconnected, game, &QTcpSocket::disconnectFromHost);
            QObject::connect(game, &QTcpSocket::disconnected, game, &QObject::deleteLater);
        });
    }

    std::string url(const std::string& scheme) const {
        return scheme + "://127.0.0.1:" + std::to_string(listener.serverPort());
    }

    int opened = 0;

private:
    QTcpServer listener;
};

// Turns the asynchronous send into a blocking call by running the event loop until the callback
// has filled the reply. The relay lives in the same thread, so this loop also moves its bytes. The
// callback refers to a local, which lives on because the function does not return before the
// callback has run.
HttpReply ask(Http& http, HttpRequest request) {
    std::optional<HttpReply> reply;
    http.send(std::move(request), [&reply](HttpReply answer) { reply = std::move(answer); });
    while (!reply)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *reply;
}

TEST(GameClient, KeepsOneConnectionForItsProbesAndCallsOverHttpAndHttps) {
    ensureApplication();
    for (const auto transport : {TestServer::Transport::Plain, TestServer::Transport::Tls}) {
        const bool secure = transport == TestServer::Transport::Tls;
        TestServer server(transport);
        Relay relay(server.port());
        QtHttp http(secure ? server.certificate().string() : "");
        const std::string host = relay.url(secure ? "https" : "http");
        const std::string call = toJson(KeyRequest{TestServer::kToken, TestServer::kSecretKey, ""});
        // The pause of a second in each round makes the connection outlast idle gaps, and the two
        // requests differ in method of use: one drops its body, the other posts JSON.
        for (int second = 0; second < 3; ++second) {
            // As the connectivity probe and the ticket count ask.
            EXPECT_TRUE(ask(http, {.url = host + "/", .timeOut = 2s, .keepsBody = false}).succeeded());
            const HttpReply tickets = ask(http, {.url = host + path::countTickets,
                                                 .body = call,
                                                 .headers = {{"Content-Type", "application/json"}}});
            EXPECT_THAT(tickets.body, testing::HasSubstr(R"("result_code":3)"));
            std::this_thread::sleep_for(1s);
        }
        // Six requests went out. A connection for each would count 6, and one for probes beside
        // one for calls would count 2.
        EXPECT_EQ(relay.opened, 1) << (secure ? "https" : "http");
    }
}

} // namespace
} // namespace morqi
