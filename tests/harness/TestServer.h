#pragma once
// The real morqi-server on a free loopback port, with a data folder that lasts as long as this object.

#include "game/online/Messages.h"
#include "harness/TempFolder.h"

#include <memory>

class QProcess;

namespace morqi {

struct Settings;

/// Whatever goes wrong is thrown. Each operation is done when it returns.
class TestServer {
public:
    enum class Transport { Plain, Tls };
    static constexpr auto kToken = "test-token_0123456789abcdefghijklmnopqrs";
    static constexpr auto kSecretKey = "test-secret_0123456789ABCDEFGHIJKLMNOPQR";

    /// `options` go on the command line of serve, such as {"--connections-per-address", "3"}.
    explicit TestServer(Transport transport = Transport::Plain, std::vector<std::string> options = {});
    ~TestServer();

    /// Such as "https://127.0.0.1:40123".
    const std::string& url() const { return address; }
    int port() const;
    /// With TLS, the self-signed certificate that a client must trust, as PEM.
    std::filesystem::path certificate() const { return folder.path() / "certificate.pem"; }
    std::filesystem::path dataFolder() const { return folder.path() / "data"; }
    /// Sets the two hosts and the credential pair.
    void pointAt(Settings& settings) const;

    // What an operator does
    enum class Prize { Gift, Ornament, Tickets };
    /// `number` says which gift or ornament, or how many tickets.
    void addCode(const std::string& code, Prize prize, int number) const;
    void grantTickets(const std::string& key, int count) const;
    /// Serves `contents` at `path`, such as "/morqi_app/notice/json/notice.json".
    void publish(const std::string& path, const std::string& contents) const;

    // What another device does. Any thread may do these.
    struct Answer {
        int status = 0; ///< 0 when there was none
        std::string body;
    };
    Answer get(const std::string& path) const;
    Answer post(const std::string& path, const std::string& body) const;
    /// Adds the credential pair to the request.
    template <class Api>
    typename Api::Response call(const std::string& path, typename Api::Request request) const {
        request.token = kToken;
        request.secret_key = kSecretKey;
        return messages::fromJson<typename Api::Response>(post(path, messages::toJson(request)).body).value();
    }
    /// Returns its key.
    std::string createLocker(const std::string& name) const;
    /// Sends what the mystery-code page sends.
    Answer redeem(const std::string& key, const std::string& code) const;

    // The process
    /// With SIGTERM. Returns the exit status.
    int stop();
    /// For a server that was told to quit already: a second SIGTERM would cut its drain short.
    int waitForExit();
    /// With SIGKILL.
    void kill();
    /// After a stop or a kill, starts it again on the same port and data.
    void start();
    long long processId() const;
    /// All that it has printed on its error stream.
    std::string log() const;

private:
    void operate(const std::vector<std::string>& arguments) const;

    TempFolder folder;
    Transport transport;
    std::vector<std::string> options;
    std::string address;
    std::unique_ptr<QProcess> process;
};

} // namespace morqi
