// The server behind nginx, set up as docs/SERVER.md says: the players' own addresses reach the limits.

#include "harness/TempFolder.h"
#include "harness/TestServer.h"
#include "server/GuessLimit.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <regex>
#include <thread>

namespace morqi {
namespace {

using namespace messages;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// The nginx block of the hosting guide, as an operator copies it.
std::string documentedSetUp() {
    std::ifstream guide(MORQI_SOURCE_DIR "/docs/SERVER.md");
    const std::string text{std::istreambuf_iterator<char>(guide), {}};
    std::smatch block;
    // Captures what lies between the fences; the block ends at the first backtick. The match
    // points into text, which must therefore outlive it, and str(1) returns a copy.
    if (!std::regex_search(text, block, std::regex("```nginx\n([^`]*)```")))
        throw std::runtime_error("the guide has no nginx block");
    return block.str(1);
}

// Replaces the first occurrence and throws when there is none. If the guide is reworded, the test
// stops with the missing text instead of running nginx with a setting left unchanged.
void replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("the nginx block has no " + from);
    text.replace(at, from.size(), to);
}

// Binds without naming a port, so the system picks a free one, reads it back and closes the socket
// so that nginx can bind it.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(socket);
    // The address holds its port in network byte order.
    return ntohs(address.sin_port);
}

/// nginx on a loopback port, with the guide's block in front of `server`.
class Nginx {
public:
    Nginx(const std::string& program, const TestServer& server) : port(freePort()) {
        const fs::path here = folder.path();
        QProcess openssl;
        openssl.start("openssl",
                      QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                                             "-noenc -subj /CN=localhost -addext "
                                             "subjectAltName=IP:127.0.0.1")
                          << "-out" << (here / "cert.pem").c_str() << "-keyout"
                          << (here / "key.pem").c_str());
        openssl.waitForFinished();

        // Only what ties the block to a real host is changed: its listening port, the server
        // behind it and the two certificate files. The rest is tested as the guide has it.
        std::string block = documentedSetUp();
        replace(block, "listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(port) + " ssl;");
        replace(block, "127.0.0.1:8080", "127.0.0.1:" + std::to_string(server.port()));
        replace(block, "/etc/letsencrypt/live/your.host/fullchain.pem", (here / "cert.pem").string());
        replace(block, "/etc/letsencrypt/live/your.host/privkey.pem", (here / "key.pem").string());
        // With no daemon and no master, nginx stays the one process that QProcess started, so
        // terminate() reaches it. The relative paths fall under the folder given with -p, so no
        // system directory is needed.
        std::ofstream(here / "nginx.conf")
            << "daemon off;\nmaster_process off;\npid nginx.pid;\nerror_log error.log;\nevents {}\nhttp {\n"
               "access_log off;\nclient_body_temp_path body;\nproxy_temp_path proxy;\nfastcgi_temp_path "
               "fastcgi;\n"
               "uwsgi_temp_path uwsgi;\nscgi_temp_path scgi;\n"
            << block << "}\n";

        process.start(
            QString::fromStdString(program),
            {"-p", here.c_str(), "-c", (here / "nginx.conf").c_str(), "-e", (here / "error.log").c_str()});
        // Tries up to 100 times, 50 ms apart. The outcome stays in ready, which a test must check
        // before it asks anything.
        for (int tries = 0; tries < 100 && !(ready = answers()); ++tries)
            std::this_thread::sleep_for(50ms);
    }
    ~Nginx() {
        // Waits for the end, so that nginx is gone before its folder is removed.
        process.terminate();
        process.waitForFinished();
    }

    /// One request over HTTPS from `from`, on a connection of its own.
    TestServer::Answer ask(const std::string& from, const std::string& path, const std::string& body,
                           const std::string& headers = "") const {
        QSslSocket socket;
        socket.bind(QHostAddress(QString::fromStdString(from)));
        auto tls = socket.sslConfiguration();
        // The self-signed certificate serves as its own authority, so the usual checks stay on and
        // still succeed.
        tls.setCaCertificates(QSslCertificate::fromPath((folder.path() / "cert.pem").c_str()));
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
        // Without a handshake the answer is an empty one, whose status matches none that the test
        // expects.
        if (!socket.waitForEncrypted(10'000))
            return {};
        socket.write(QByteArray::fromStdString(
            "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
            "Connection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
        QByteArray reply;
        // The request asks for the connection to be closed, so reading goes on until the end. The
        // second condition picks up bytes that are still buffered once the wait fails.
        while (socket.waitForReadyRead(10'000) || socket.bytesAvailable())
            reply += socket.readAll();
        const auto end = reply.indexOf("\r\n\r\n");
        // The status is the second word, 200 in "HTTP/1.1 200 OK", and the body starts after the
        // four characters of the blank line.
        return {reply.split(' ').value(1).toInt(), reply.mid(end + 4).toStdString()};
    }

    bool ready = false;

private:
    bool answers() const {
        QSslSocket socket;
        // The question here is only whether nginx completes a handshake; ask() is what checks the
        // certificate.
        socket.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.connectToHostEncrypted("127.0.0.1", static_cast<quint16>(port));
        return socket.waitForEncrypted(1000);
    }

    // Declared before the process, and therefore destroyed after it.
    TempFolder folder;
    const int port;
    QProcess process;
};

std::string keyRequest(const std::string& typed) {
    return toJson(KeyRequest{TestServer::kToken, TestServer::kSecretKey, typed});
}

TEST(BehindNginx, CallsGoThroughAndEachPlayerKeepsTheirOwnGuesses) {
    const QString nginx = QStandardPaths::findExecutable("nginx", {"/usr/sbin", "/usr/local/sbin"});
    if (nginx.isEmpty())
        GTEST_SKIP() << "nginx is not installed";
    TestServer server(TestServer::Transport::Plain, {"--trusted-proxies", "127.0.0.1"});
    const Nginx proxy(nginx.toStdString(), server);
    ASSERT_TRUE(proxy.ready) << "nginx does not answer";

    const auto created = fromJson<CreateLockers::Response>(
        proxy
            .ask("127.0.0.5", path::createLocker,
                 toJson(CreateLockers::Request{
                     .token = TestServer::kToken, .secret_key = TestServer::kSecretKey, .name = "Ada"}))
            .body);
    ASSERT_TRUE(created && created->error_code == "0");
    // A long record passes the proxy's limit on bodies.
    const std::string record(3 << 20, 'r');
    // The record has 3 MiB. Unless it is told otherwise, nginx refuses bodies over 1 MiB, so this
    // passes only if the guide's block raises the limit.
    const auto uploaded = proxy.ask("127.0.0.5", path::uploadLocker,
                                    toJson(UpdateLockers::Request{.token = TestServer::kToken,
                                                                  .secret_key = TestServer::kSecretKey,
                                                                  .researcher_id = created->researcher_id,
                                                                  .MP = 7,
                                                                  .getGiftList = "0,0,0",
                                                                  .getOkimonoList = "0,0",
                                                                  .name = "Ada",
                                                                  .transfer_json = record,
                                                                  .is_wabi = 1}));
    EXPECT_THAT(uploaded.body, testing::HasSubstr(R"("error_code":"0")"));
    // Asked from another address than the one that made the locker: the key opens it, wherever the
    // player is.
    const auto kept = fromJson<ReceivingLockers::Response>(
        proxy.ask("127.0.0.6", path::receiveLocker, keyRequest(created->researcher_id)).body);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->mp, 7);
    EXPECT_TRUE(kept->transfer_json == record);

    // Every free guess is answered with 200 although the key is wrong; the one after them gets
    // 429.
    for (int guess = 0; guess < server::GuessLimit::kFreeGuesses; ++guess)
        EXPECT_EQ(proxy.ask("127.0.0.5", path::receiveLocker, keyRequest("WRONG")).status, 200);
    EXPECT_EQ(proxy.ask("127.0.0.5", path::receiveLocker, keyRequest("WRONG")).status, 429);
    // If the server counted by the proxy's address, this guess would fall under the same limit and
    // get 429 too.
    EXPECT_EQ(proxy.ask("127.0.0.6", path::receiveLocker, keyRequest("WRONG")).status, 200)
        << "another player behind the same proxy still gets in";
    EXPECT_EQ(
        proxy.ask("127.0.0.5", path::receiveLocker, keyRequest("WRONG"), "X-Forwarded-For: 127.0.0.7\r\n")
            .status,
        429)
        << "a player cannot pass for another";
}

} // namespace
} // namespace morqi
