// The server as its operator meets it: a process with a command line, a port and a data folder.

#include "server/Connection.h"
#include "server/ServerTest.h"
#include "server/Wire.h"

#include <QProcess>
#include <SQLiteCpp/Database.h>
#include <fcntl.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace morqi {
namespace {

using namespace messages;
using testing::HasSubstr;
using Hosting = ServerTest;

// Each device thread uploads to its own locker with rising numbers until the server is killed.
// After a restart, each locker must hold at least the last upload that was answered, and hold it
// whole.
TEST_F(Hosting, AKillUnderLoadLosesNoUploadThatWasAnswered) {
    constexpr int kDevices = 8;
    // The content follows from the number alone, so a kept record can be checked against the mp
    // kept beside it: 27 % 26 is 1, which gives 50,000 times 'b'. Neighbouring numbers get
    // different letters, so a mixture of two uploads would show.
    const auto recordOf = [](int number) {
        return std::string(50'000, static_cast<char>('a' + number % 26));
    };
    std::vector<std::string> keys{key};
    while (keys.size() < kDevices)
        keys.push_back(server.createLocker("Bo"));
    // Atomic because the device threads write these while the main thread polls them.
    std::vector<std::atomic<int>> answered(kDevices);
    for (int round = 0; round < 3; ++round) {
        // The goal is set anew each round, five answers beyond the last: a device at 12 must reach
        // 17. Every kill thus comes after fresh uploads from every device.
        std::vector<int> enough;
        for (const auto& count : answered)
            enough.push_back(count + 5);
        std::vector<std::jthread> devices;
        // The device number is captured by value, since the loop goes on changing its variable
        // while the threads run.
        for (int device = 0; device < kDevices; ++device)
            devices.emplace_back([&, device] {
                Upload request = anUpload();
                request.researcher_id = keys[device];
                // The step runs only after a 200. With 7 answered, 8 is sent; on success 8 is
                // stored as answered and 9 comes next. A failed upload returns before the step and
                // so is never counted.
                for (request.MP = answered[device] + 1;; answered[device] = request.MP++) {
                    request.transfer_json = recordOf(request.MP);
                    // The only way out of the loop: the thread runs until a post is not answered
                    // with 200.
                    if (server.post(path::uploadLocker, toJson(request)).status != 200)
                        return;
                }
            });
        const auto allHaveEnough = [&] {
            for (int device = 0; device < kDevices; ++device)
                if (answered[device] < enough[device])
                    return false;
            return true;
        };
        // Waits for about thirty seconds at the least before giving up; a device that is still
        // short then fails the assertion after the restart.
        for (int waits = 0; !allHaveEnough() && waits < 30'000; ++waits)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server.kill();
        // Joins the threads. This must come before the restart, or they could go on uploading to
        // the new server while the counts are compared.
        devices.clear();
        server.start();

        for (int device = 0; device < kDevices; ++device) {
            const auto kept = receive(keys[device]);
            ASSERT_GE(answered[device], enough[device]);
            // At least, not equal: the kill may fall between storing an upload and answering it,
            // so a device with 12 answered may find 13 kept.
            EXPECT_GE(kept.mp, answered[device]) << device;
            // Compared inside EXPECT_TRUE so that a failure does not print 50,000 characters
            // twice.
            EXPECT_TRUE(kept.transfer_json == recordOf(kept.mp)) << "half an upload was kept";
        }
    }
}

TEST_F(Hosting, SigtermFinishesTheUploadUnderWayAndExitsWithZero) {
    Upload request = anUpload();
    request.MP = 1234;
    const std::string body = toJson(request);
    // One connection will have its answer and wait for nothing, the other will be in the middle of
    // a body, so the signal meets both states.
    Wire idle(server.port()), uploading(server.port());
    idle.send("GET / HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(idle.receive());
    // The head announces the full length but only 100 bytes of the body follow, which leaves the
    // server waiting for the rest.
    uploading.send("POST " + std::string(path::uploadLocker) + " HTTP/1.1\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 100));
    // Gives the server time to read the head, so that the signal finds the upload begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    EXPECT_TRUE(idle.closesWithin(std::chrono::seconds(2))) << "a connection that waits is closed at once";
    uploading.send(body.substr(100));
    const auto answer = uploading.receive();
    ASSERT_TRUE(answer);
    EXPECT_THAT(answer->body, HasSubstr(R"("error_code":"0")"));
    EXPECT_TRUE(uploading.closesWithin(server::kLingerFor + std::chrono::seconds(1)));
    EXPECT_EQ(server.waitForExit(), 0);
    // The new process has only the data folder to go by, so 1234 coming back shows that the upload
    // was stored and not merely answered.
    server.start();
    EXPECT_EQ(receive(key).mp, 1234);
}

TEST_F(Hosting, ASecondSigtermEndsADrainAtOnce) {
    Wire idle(server.port()), uploading(server.port());
    // One byte of 100,000 is sent and no more will be, so this upload cannot end by being
    // completed.
    uploading.send("POST " + std::string(path::uploadLocker) +
                   " HTTP/1.1\r\nContent-Length: 100000\r\n\r\n{");
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    // Keeps the two signals apart. A SIGTERM sent while another is still pending merges with it,
    // and the server would then see one only.
    ASSERT_TRUE(idle.closesWithin(std::chrono::seconds(2))) << "the drain has begun";
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    // The limit is half of kLongestSilence, so a close that came only after that whole span would
    // fail here.
    EXPECT_TRUE(uploading.closesWithin(server::kLongestSilence / 2))
        << "the body under way is not waited for";
}

/// The exit status of a server that was given `listener` as its standard input, answered a request on it, and
/// was sent SIGTERM; or -1 when it did not exit within a few seconds.
int statusAfterSigterm(int listener, sockaddr* address, socklen_t size, const std::string& dataFolder) {
    const std::string program = MORQI_BIN "/morqi-server";
    // Built before the fork, so the child has nothing left to allocate. The pointers reach into
    // program and dataFolder, which outlive the call, and execve needs the closing null.
    const std::array<const char*, 7> arguments{program.c_str(), "serve", "--data-dir", dataFolder.c_str(),
                                               "--listen",      "-",     nullptr};
    const std::array<const char*, 3> environment{"MORQI_TOKEN=a", "MORQI_SECRET_KEY=b", nullptr};
    const pid_t child = ::fork();
    if (child == 0) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        // The listener becomes descriptor 0, which is the socket the server is told to use.
        // Standard error stays as it is, so complaints still show in the test's output.
        if (::dup2(listener, STDIN_FILENO) != -1 && ::dup2(nowhere, STDOUT_FILENO) != -1)
            ::execve(arguments[0], const_cast<char**>(arguments.data()),
                     const_cast<char**>(environment.data()));
        ::_exit(EXIT_FAILURE);
    }
    // The socket was listening before the fork, so the connection waits in its queue until the
    // child is ready to accept it; no wait for the start is needed.
    const int caller = ::socket(address->sa_family, SOCK_STREAM, 0);
    ::connect(caller, address, size);
    const std::string request = "GET / HTTP/1.1\r\n\r\n";
    ::send(caller, request.data(), request.size(), MSG_NOSIGNAL);
    // The start of the status line, which may come in pieces.
    constexpr std::string_view kAnswered = "HTTP/1.1 20";
    constexpr int kReplyWithinMs = 10'000;
    std::string reply;
    // Asks only for what is still missing from the 11 characters: after a piece of 5, the next
    // read takes 6 at most. The reply therefore never grows past kAnswered and can be compared
    // whole, and any status from 200 to 209 passes.
    for (pollfd ready{.fd = caller, .events = POLLIN};
         reply.size() < kAnswered.size() && ::poll(&ready, 1, kReplyWithinMs) == 1;) {
        char bytes[kAnswered.size()];
        const ssize_t got = ::recv(caller, bytes, kAnswered.size() - reply.size(), 0);
        // Zero means that the peer closed and less than zero an error; either leaves a short
        // reply, which fails the comparison below.
        if (got <= 0)
            break;
        reply.append(bytes, got);
    }
    EXPECT_EQ(reply, kAnswered);

    ::kill(child, SIGTERM);
    constexpr int kWaits = 100;
    constexpr std::chrono::milliseconds kWaitEvery{50};
    int status = 0;
    pid_t exited = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its process id once it has ended. A
    // hundred waits of 50 ms allow five seconds.
    for (int waits = 0; waits < kWaits && (exited = ::waitpid(child, &status, WNOHANG)) == 0; ++waits)
        std::this_thread::sleep_for(kWaitEvery);
    ::close(caller);
    // A child that is still there is killed and reaped, so that no process outlives the test.
    if (exited != child) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    // A child that died of a signal gives -1 as well, so 0 means that it handled SIGTERM and
    // exited by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HostingOnASocket, SigtermExitsWithZeroWhateverTheFamilyOfTheSocket) {
    const TempFolder folder;
    sockaddr_in tcp{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    sockaddr_un local{.sun_family = AF_UNIX};
    struct Case {
        const char* what;
        sockaddr* address;
        socklen_t size; ///< for binding; a local socket of no name is given one
    };
    for (auto [what, address, size] :
         {Case{"TCP", reinterpret_cast<sockaddr*>(&tcp), sizeof tcp},
          Case{"local", reinterpret_cast<sockaddr*>(&local), sizeof(sa_family_t)}}) {
        const int listener = ::socket(address->sa_family, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(listener, address, size), 0) << what;
        ASSERT_EQ(::listen(listener, 16), 0) << what;
        // Goes in as the room there is and comes out as the length of the bound address. Neither
        // address was complete when it was bound: the system chose the TCP port and the local
        // name, and the caller needs them to connect.
        socklen_t named = address->sa_family == AF_INET ? sizeof tcp : sizeof local;
        ::getsockname(listener, address, &named);
        // A data folder for each case, so the second server does not open the database of the
        // first.
        std::filesystem::create_directory(folder.path() / what);
        EXPECT_EQ(statusAfterSigterm(listener, address, named, (folder.path() / what).string()), 0) << what;
        ::close(listener);
    }
}

TEST_F(Hosting, AnUploadThatTheDatabaseFailsHalfWayIsUndoneAndLoggedWithoutItsKey) {
    // A second connection to the file that the running server has open; it waits up to 10,000 ms
    // for a lock.
    SQLite::Database database((server.dataFolder() / "lockers.db").string(), SQLite::OPEN_READWRITE, 10'000);
    // The trigger makes inserts into records fail while the rest of the database still works, so
    // the upload breaks off inside its own work.
    database.exec("CREATE TRIGGER full BEFORE INSERT ON records BEGIN SELECT raise(ABORT, 'disk full'); END");
    // The key also goes into the query, which gives the log a chance to repeat it; the exact
    // comparison below admits the path alone.
    EXPECT_EQ(server.post(path::uploadLocker + ("?id=" + key), toJson(anUpload())).status, 500);
    EXPECT_EQ(receive(key).mp, 0);
    EXPECT_EQ(server.log(), "morqi-server: " + std::string(path::uploadLocker) + ": disk full\n");

    // The same upload then succeeds, so the failed one has left nothing behind that blocks the
    // next.
    database.exec("DROP TRIGGER full");
    EXPECT_EQ(upload(anUpload()).error_code, "0");
}

TEST_F(Hosting, APublishedFileStandsInAtOnce) {
    constexpr auto kNotice = "/morqi_app/notice/json/notice.json";
    // Before anything is published the server answers with a notice of its own. The published text
    // then replaces it without a restart.
    EXPECT_EQ(server.get(kNotice).body, "{ \"ver\": 0, \"okimono_ver\": 0 }\n");
    server.publish(kNotice, "news");
    EXPECT_EQ(server.get(kNotice).body, "news");
}

TEST_F(Hosting, SpeaksTlsWhenGivenACertificate) {
    TestServer secure(TestServer::Transport::Tls);
    ASSERT_THAT(secure.url(), testing::StartsWith("https://127.0.0.1:"));
    const std::string created = secure.createLocker("Bo");
    EXPECT_EQ(secure.call<ReceivingLockers>(path::receiveLocker, {.researcher_id = created}).researcherName,
              "Bo");
    EXPECT_EQ(secure.stop(), 0);
}

TEST_F(Hosting, RefusesToStartWronglyWithOneLine) {
    const TempFolder folder;
    // Cuts the scheme off the running server's address, which leaves a host and port that are
    // already in use.
    const QString taken = QString::fromStdString(server.url()).section("//", 1);
    const QString serve =
        "MORQI_TOKEN=a MORQI_SECRET_KEY=b " MORQI_BIN "/morqi-server serve --data-dir . --listen ";
    // Each command is paired with a piece of text that its complaint must contain. The first case
    // empties the secret key by cutting the b after its equals sign; 99999 lies beyond the highest
    // port, 65535.
    const std::vector<std::pair<QString, const char*>> cases{
        {QString(serve).replace("=b", "=") + "127.0.0.1:0", "MORQI_SECRET_KEY"},
        {serve + taken, "in use"},
        {serve + "127.0.0.1:99999", "HOST:PORT"},
        {serve + "127.0.0.1:0 --cert none.pem", "--key"},
        {serve + "127.0.0.1:0 --cert none.pem --key none.pem", "certificate"},
        {serve + "127.0.0.1:0 --site nowhere", "nowhere"},
        {serve + "127.0.0.1:0 --frobnicate", "--frobnicate"},
        {serve + "127.0.0.1:0 --trusted-proxies 127.0.0.1,proxy.lan", "proxy.lan"},
        {serve + "127.0.0.1:0 --connections-per-address 0", "--connections-per-address"},
        {MORQI_BIN "/morqi-server add-code --data-dir . --code A --gift 1 --tickets 1", "one of"},
    };
    for (const auto& [command, reason] : cases) {
        QProcess process;
        process.setWorkingDirectory(folder.path().c_str());
        // No shell is involved: env itself takes the leading NAME=value words as environment and
        // runs the rest.
        process.start("env", QProcess::splitCommand(command));
        // A server that accepted its wrong arguments would keep running, and the wait would run
        // out and fail.
        ASSERT_TRUE(process.waitForFinished()) << reason;
        EXPECT_EQ(process.exitCode(), 1) << reason;
        const std::string complaint = process.readAllStandardError().toStdString();
        EXPECT_THAT(complaint, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

} // namespace
} // namespace morqi
