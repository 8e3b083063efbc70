// What the real server bears from a crowd on loopback: open games that probe it beside clients that send
// the head of a request one byte at a time, and connections that are kept open and say nothing.

#include "PeakMemory.h"
#include "Switchboard.h"
#include "harness/TestServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace morqi {
namespace {

using namespace std::chrono_literals;
using namespace messages;

// The crowd
constexpr int kSlowSenders = 300;
constexpr int kSlowAddresses = 30;
constexpr int kUploads = 40;
/// A few games share an address, as in a household; the server's cap for one address is far above it.
constexpr int kGamesPerAddress = 2;
constexpr int kIdleConnections = 10'000;
constexpr int kIdlePerAddress = 4;
/// So many idle connections are being made at once, which the server's queue of new ones holds.
constexpr int kIdleOpeningAtOnce = 500;

// Their timing
constexpr auto kByteEvery = 2s;
/// The slow senders take the server's connections before the games begin.
constexpr auto kHeadStart = 3s;
constexpr auto kRun = 30s;
constexpr auto kProbeEvery = 1s;
/// A probe answered later than this is one that the game counts as none.
constexpr auto kProbePatience = 2s;
/// An upload not answered in this time counts as one that took this long.
constexpr auto kUploadPatience = 10s;
constexpr auto kIdleOpeningPatience = 60s;
/// After the last idle connection is answered, the server is given this long to close what it will not keep.
constexpr auto kIdleSettling = 1s;

constexpr std::size_t kRecordBytes = 5000; ///< about ten generations
/// Longer than a slow sender sends in the whole run, so that it is never done.
constexpr std::size_t kSlowHeaderBytes = 4000;

/// An address of 127.0.0.0/8 for each `number`, from 1 on, after the two bytes of `prefix`.
std::string address(const std::string& prefix, int number) {
    return prefix + '.' + std::to_string(number / 250) + '.' + std::to_string(number % 250 + 1);
}

std::string get(const Switchboard& board, const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: " + board.host() + "\r\n\r\n";
}

std::string post(const Switchboard& board, const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: " + board.host() + "\r\nContent-Type: application/json\r\n" +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// What the games saw of their probes.
struct Probes {
    int due = 0;
    /// Due while the one before was still unanswered, and so never sent.
    int skipped = 0;
    std::vector<Clock::duration> answered; ///< within the patience, with a 200
};

/// An open game: it asks for the front page once a second on the connection that it keeps, and opens another
/// only when that one has ended.
class Game {
public:
    Game(Switchboard& board, const std::string& source, Probes& probes)
        : board(board), probes(probes),
          line(board, source,
               {[this](const Line::Reply& reply) { replied(reply); }, [this] { waiting = false; }}) {}

    void probeFrom(Clock::time_point due, Clock::time_point last) {
        board.at(due, [this, due, last] {
            if (due + kProbeEvery < last)
                probeFrom(due + kProbeEvery, last);
            ++probes.due;
            if (waiting) {
                ++probes.skipped;
                return;
            }
            if (!line.isOpen())
                line.open();
            line.send(get(board, "/"));
            waiting = true;
            sentAt = Clock::now();
            board.at(sentAt + kProbePatience, [this, sent = ++sent] {
                if (waiting && sent == this->sent) {
                    waiting = false;
                    line.close();
                }
            });
        });
    }

    int connections() const { return line.opened(); }
    bool busy() const { return waiting; }

private:
    void replied(const Line::Reply& reply) {
        const auto took = Clock::now() - sentAt;
        if (waiting && reply.status == 200 && took <= kProbePatience)
            probes.answered.push_back(took);
        waiting = false;
    }

    Switchboard& board;
    Probes& probes;
    Line line;
    bool waiting = false;
    int sent = 0;
    Clock::time_point sentAt;
};

/// A client that sends the head of a request one byte every two seconds, and opens another connection as
/// soon as the server cuts it off.
class SlowSender {
public:
    SlowSender(Switchboard& board, const std::string& source)
        : board(board), line(board, source, {[this](const Line::Reply&) { cutOff(); }, [this] { cutOff(); }}),
          head(get(board, "/").substr(0, get(board, "/").size() - 2) +
               "X-Filler: " + std::string(kSlowHeaderBytes, 'a')) {}

    void start(Clock::time_point last) {
        end = last;
        begin();
        tick();
    }

    int cutOffs = 0;
    Clock::duration held{}; ///< over all the connections that were cut off

private:
    void begin() {
        line.open();
        openedAt = Clock::now();
        sent = 0;
        line.send(head.substr(sent++, 1));
    }

    void tick() {
        board.at(Clock::now() + kByteEvery, [this] {
            if (Clock::now() >= end)
                return line.close();
            if (line.isOpen())
                line.send(head.substr(sent++, 1));
            tick();
        });
    }

    void cutOff() {
        if (Clock::now() >= end)
            return line.close();
        ++cutOffs;
        held += Clock::now() - openedAt;
        begin();
    }

    Switchboard& board;
    Line line;
    std::string head;
    std::size_t sent = 0;
    Clock::time_point openedAt, end;
};

/// A player whose game uploads its locker once.
class Uploader {
public:
    Uploader(Switchboard& board, const std::string& source, std::string request)
        : board(board), request(std::move(request)),
          line(board, source, {[this](const Line::Reply& reply) { replied(reply); }, [this] { finish(); }}) {}

    void uploadAt(Clock::time_point when) {
        board.at(when, [this] {
            sentAt = Clock::now();
            line.open();
            line.send(request);
            board.at(sentAt + kUploadPatience, [this] { finish(); });
        });
    }

    bool done() const { return finished; }
    bool stored = false;
    Clock::duration took = kUploadPatience;

private:
    void replied(const Line::Reply& reply) {
        const auto answer = fromJson<UpdateLockers::Response>(reply.body);
        if (!finished && reply.status == 200 && answer && answer->error_code == "0") {
            stored = true;
            took = Clock::now() - sentAt;
        }
        finish();
    }

    void finish() {
        finished = true;
        line.close();
    }

    Switchboard& board;
    std::string request;
    Line line;
    bool finished = false;
    Clock::time_point sentAt;
};

std::string uploadRequest(const Switchboard& board, const std::string& key, int points) {
    UpdateLockers::Request upload{.token = TestServer::kToken,
                                  .secret_key = TestServer::kSecretKey,
                                  .researcher_id = key,
                                  .MP = points,
                                  .getGiftList = "0,1,0",
                                  .getOkimonoList = "0,0",
                                  .name = "Ada",
                                  .transfer_json = std::string(kRecordBytes, 'x'),
                                  .is_wabi = 1,
                                  .utc_now = "2026-12-26 12:00:00"};
    return post(board, path::uploadLocker, toJson(upload));
}

/// `state.range(1)` slow senders beside `state.range(0)` open games, and the uploads spread over the run.
void misbehaving(benchmark::State& state, TestServer::Transport transport) {
    raiseFileLimit();
    const TestServer server(transport);
    const int games = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Switchboard board(server.url(), server.certificate());
        Probes probes;
        std::vector<std::unique_ptr<Game>> crowd;
        std::vector<std::unique_ptr<SlowSender>> slow;
        std::vector<std::unique_ptr<Uploader>> uploads;
        for (int i = 0; i < games; ++i)
            crowd.push_back(std::make_unique<Game>(board, address("127.1", i / kGamesPerAddress), probes));
        for (int i = 0; i < state.range(1); ++i)
            slow.push_back(std::make_unique<SlowSender>(board, address("127.2", i % kSlowAddresses)));
        for (int i = 0; i < kUploads; ++i)
            uploads.push_back(std::make_unique<Uploader>(
                board, address("127.4", i), uploadRequest(board, server.createLocker("Ada"), i)));

        const Clock::time_point start = Clock::now(), gamesStart = start + kHeadStart,
                                last = gamesStart + kRun;
        for (const auto& sender : slow)
            sender->start(last);
        // The games and the uploads are spread evenly over a second, and over the run.
        for (int i = 0; i < games; ++i)
            crowd[static_cast<std::size_t>(i)]->probeFrom(gamesStart + kProbeEvery * i / games, last);
        for (int i = 0; i < kUploads; ++i)
            uploads[static_cast<std::size_t>(i)]->uploadAt(gamesStart + kRun * i / kUploads);
        board.run(last + kUploadPatience, [&] {
            return Clock::now() >= last && std::ranges::none_of(crowd, &Game::busy) &&
                   std::ranges::all_of(uploads, &Uploader::done);
        });

        std::ranges::sort(probes.answered);
        std::vector<Clock::duration> uploadTimes;
        for (const auto& upload : uploads)
            uploadTimes.push_back(upload->took);
        std::ranges::sort(uploadTimes);
        const int connections = std::accumulate(crowd.begin(), crowd.end(), 0, [](int sum, const auto& game) {
            return sum + game->connections();
        });
        const int cutOffs = std::accumulate(
            slow.begin(), slow.end(), 0, [](int sum, const auto& sender) { return sum + sender->cutOffs; });
        const auto held = std::accumulate(slow.begin(), slow.end(), Clock::duration{},
                                          [](auto sum, const auto& sender) { return sum + sender->held; });

        state.counters["probes"] = probes.due;
        state.counters["probes_answered_pct"] =
            100.0 * static_cast<double>(probes.answered.size()) / probes.due;
        state.counters["probe_p99_ms"] = percentileMs(probes.answered, 0.99);
        state.counters["probes_a_connection"] =
            static_cast<double>(probes.due - probes.skipped) / connections;
        state.counters["uploads_stored"] = static_cast<double>(
            std::ranges::count_if(uploads, [](const auto& upload) { return upload->stored; }));
        state.counters["upload_p95_ms"] = percentileMs(uploadTimes, 0.95);
        state.counters["slow_cut_offs"] = cutOffs;
        state.counters["slow_held_s"] = cutOffs == 0 ? 0 : milliseconds(held) / 1000 / cutOffs;
        state.counters["peak_MB"] = peakMegabytesOf(server.processId());
    }
    state.SetLabel("99 % of probes within 2 s; all 40 uploads stored, 95 % within 100 ms");
}

// The first run is the same crowd without the slow senders, for comparison.
BENCHMARK_CAPTURE(misbehaving, plain, TestServer::Transport::Plain)
    ->ArgNames({"games", "slow"})
    ->Args({2000, 0})
    ->Args({2000, kSlowSenders})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(misbehaving, https, TestServer::Transport::Tls)
    ->ArgNames({"games", "slow"})
    ->Args({500, 0})
    ->Args({500, kSlowSenders})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// A connection that is answered once and then stays open without a word, as a kept one does.
class IdleClient {
public:
    IdleClient(Switchboard& board, const std::string& source, std::function<void()> settled)
        : board(board), settled(std::move(settled)),
          line(board, source, {[this](const Line::Reply& reply) { replied(reply); }, [this] { settle(); }}) {}

    void start() {
        line.open();
        line.send(get(board, "/"));
    }

    bool answered = false;
    bool kept() const { return line.isOpen(); }

private:
    void replied(const Line::Reply& reply) {
        answered = reply.status == 200;
        settle();
    }

    /// Once for each client: a connection that ends after its answer is simply not kept.
    void settle() {
        if (!isSettled)
            settled();
        isSettled = true;
    }

    Switchboard& board;
    std::function<void()> settled;
    Line line;
    bool isSettled = false;
};

void idleConnections(benchmark::State& state) {
    raiseFileLimit();
    const TestServer server;
    const double peakAtRest = peakMegabytesOf(server.processId());
    for (auto _ : state) {
        Switchboard board(server.url(), {});
        std::vector<std::unique_ptr<IdleClient>> clients;
        std::size_t started = 0, settled = 0;
        // Each that is settled makes room for the next to open.
        const auto startNext = [&] {
            if (started < clients.size())
                clients[started++]->start();
        };
        for (int i = 0; i < kIdleConnections; ++i)
            clients.push_back(std::make_unique<IdleClient>(board, address("127.3", i / kIdlePerAddress), [&] {
                ++settled;
                startNext();
            }));
        for (int i = 0; i < kIdleOpeningAtOnce; ++i)
            startNext();
        board.run(Clock::now() + kIdleOpeningPatience, [&] { return settled == clients.size(); });
        board.run(Clock::now() + kIdleSettling);

        state.counters["answered"] = static_cast<double>(
            std::ranges::count_if(clients, [](const auto& client) { return client->answered; }));
        state.counters["kept_open"] = static_cast<double>(
            std::ranges::count_if(clients, [](const auto& client) { return client->kept(); }));
        state.counters["peak_MB"] = peakMegabytesOf(server.processId());
        state.counters["peak_MB_at_rest"] = peakAtRest;
    }
    state.SetLabel("10,000 answered and kept open");
}

BENCHMARK(idleConnections)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace morqi
