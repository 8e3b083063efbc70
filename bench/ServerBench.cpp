// What the real server bears: wrk on loopback, with a mix of calls over 10,000 lockers.

#include "PeakMemory.h"
#include "Switchboard.h"
#include "harness/TestServer.h"

#include <QProcess>
#include <benchmark/benchmark.h>

#include <fstream>
#include <future>
#include <span>

namespace morqi {
namespace {

using namespace messages;

constexpr int kLockers = 10'000;
constexpr std::size_t kRecordBytes = 5000; ///< about ten generations
constexpr auto kFillPatience = std::chrono::minutes(2);

/// One address may make only so many lockers at once, so they are made from many addresses of loopback.
constexpr int kLockersPerAddress = 20;

/// A maker of lockers on one connection that it keeps, each after the one before is made.
class Maker {
public:
    Maker(Switchboard& board, int number, const std::string& request, std::vector<std::string>& keys)
        : board(board), request(request), keys(keys),
          line(board, loopbackAddress("127.5", number),
               {[this](const Line::Reply& reply) { made(reply); },
                [] { throw std::runtime_error("the server dropped a maker of lockers"); }}) {}

    void ask() {
        if (!line.isOpen())
            line.open();
        line.send(request);
    }

private:
    void made(const Line::Reply& reply) {
        const auto answer = fromJson<CreateLockers::Response>(reply.body);
        if (reply.status != 200 || !answer || answer->researcher_id.empty())
            throw std::runtime_error("a locker was refused");
        keys.push_back(answer->researcher_id);
        // Asked from the loop, after the line has seen the whole of this reply.
        if (++count < kLockersPerAddress)
            board.at(Clock::now(), [this] { ask(); });
    }

    Switchboard& board;
    const std::string& request;
    std::vector<std::string>& keys;
    Line line;
    int count = 0;
};

std::vector<std::string> createLockers(const TestServer& server, int count) {
    Switchboard board(server.url(), server.certificate());
    const std::string request = board.post(
        path::createLocker,
        toJson(CreateLockers::Request{
            .token = TestServer::kToken, .secret_key = TestServer::kSecretKey, .name = "Ada", .is_wabi = 1}));
    std::vector<std::string> keys;
    std::vector<std::unique_ptr<Maker>> makers;
    for (int i = 0; i * kLockersPerAddress < count; ++i) {
        makers.push_back(std::make_unique<Maker>(board, i, request, keys));
        makers.back()->ask();
    }
    board.run(Clock::now() + kFillPatience,
              [&] { return keys.size() == makers.size() * kLockersPerAddress; });
    if (keys.size() != makers.size() * kLockersPerAddress)
        throw std::runtime_error("the lockers were not all made");
    return keys;
}

/// Gives each locker a record and tickets. Returns their keys, one a line.
std::string stock(const TestServer& server, std::span<const std::string> keys) {
    std::string lines;
    for (const std::string& key : keys) {
        server.call<UpdateLockers>(
            path::uploadLocker,
            {.researcher_id = key, .name = "Ada", .transfer_json = std::string(kRecordBytes, 'x')});
        server.redeem(key, "BENCH");
        lines += key + '\n';
    }
    return lines;
}

void fill(const TestServer& server, const std::filesystem::path& keyFile) {
    server.addCode("BENCH", TestServer::Prize::Tickets, 100);
    const std::vector<std::string> keys = createLockers(server, kLockers);
    std::array<std::future<std::string>, 16> shares;
    const std::size_t each = keys.size() / shares.size();
    for (std::size_t i = 0; i < shares.size(); ++i)
        shares[i] = std::async(
            std::launch::async, stock, std::cref(server),
            std::span(keys).subspan(i * each, i + 1 == shares.size() ? std::dynamic_extent : each));
    std::ofstream file(keyFile);
    for (auto& share : shares)
        file << share.get();
}

void service(benchmark::State& state) {
    raiseFileLimit();
    // wrk's new lockers come as from many players behind a proxy, since one address may make only so many.
    const TestServer server(TestServer::Transport::Plain, {"--trusted-proxies", "127.0.0.1"});
    const TempFolder folder;
    const auto keyFile = folder.path() / "keys";
    try {
        fill(server, keyFile);
    } catch (const std::exception& error) {
        return state.SkipWithError(error.what());
    }

    for (auto _ : state) {
        QProcess wrk;
        wrk.start("wrk", {"--threads=2", "--connections=32", "--duration=15s", "--script",
                          MORQI_BENCH "/mixed-calls.lua", server.url().c_str(), "--", keyFile.c_str(),
                          TestServer::kToken, TestServer::kSecretKey, QString::number(kRecordBytes)});
        if (!wrk.waitForFinished(-1) || wrk.exitCode() != 0)
            return state.SkipWithError("wrk failed");
        for (const QByteArray& line : wrk.readAll().split('\n'))
            if (const auto words = line.split(' '); words.front() == "counter")
                state.counters[words.at(1).toStdString()] = words.at(2).toDouble();
        state.counters["peak_MB"] = peakMegabytesOf(server.processId());
    }
}

BENCHMARK(service)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace morqi
