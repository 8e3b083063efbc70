// What the real server bears: wrk on loopback, with a mix of calls over 10,000 lockers.

#include "PeakMemory.h"
#include "harness/TestServer.h"

#include <QProcess>
#include <benchmark/benchmark.h>

#include <fstream>
#include <future>

namespace morqi {
namespace {

using namespace messages;

constexpr int kLockers = 10'000;
constexpr std::size_t kRecordBytes = 5000; ///< about ten generations

/// Makes lockers that each hold a record and tickets. Returns their keys, one a line.
std::string makeLockers(const TestServer& server, int count) {
    std::string keys;
    for (int made = 0; made < count; ++made) {
        const std::string key = server.createLocker("Ada");
        server.call<UpdateLockers>(
            path::uploadLocker,
            {.researcher_id = key, .name = "Ada", .transfer_json = std::string(kRecordBytes, 'x')});
        server.redeem(key, "BENCH");
        keys += key + '\n';
    }
    return keys;
}

void fill(const TestServer& server, const std::filesystem::path& keyFile) {
    server.addCode("BENCH", TestServer::Prize::Tickets, 100);
    std::array<std::future<std::string>, 16> shares;
    for (auto& share : shares)
        share = std::async(std::launch::async, makeLockers, std::cref(server), kLockers / shares.size());
    std::ofstream file(keyFile);
    for (auto& share : shares)
        file << share.get();
}

void service(benchmark::State& state) {
    const TestServer server;
    const TempFolder folder;
    const auto keyFile = folder.path() / "keys";
    fill(server, keyFile);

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
