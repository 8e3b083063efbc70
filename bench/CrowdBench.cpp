// What the real server bears from a crowd on loopback: open games that probe it beside clients that send
// the head of a request one byte at a time, and connections that are kept open and say nothing.

#include "PeakMemory.h"
#include "Switchboard.h"
#include "harness/TestServer.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace morqi {
namespace {

using namespace std::chrono_literals;
using namespace messages;

// The crowd
constexpr int kSlowSenders = 300;
constexpr std::size_t kSlowAddresses = 30;
constexpr std::size_t kUploads = 40;
/// A few games share an address, as in a household; the server's cap for one address is far above it.
constexpr std::size_t kGamesPerAddress = 2;
/// The crowd's threads.
constexpr std::size_t kShares = 3;
constexpr int kIdleConnections = 10'000;
constexpr int kIdlePerAddress = 4;
/// So many idle connections are being made at once, which the server's queue of new ones holds.
constexpr int kIdleOpeningAtOnce = 500;

// Their timing. The run and the time between probes are in the clock's own steps, so that a share of either
// is not rounded down to whole seconds.
constexpr Clock::duration kByteEvery = 2s;
/// The slow senders take the server's connections before the games begin.
constexpr auto kHeadStart = 3s;
constexpr Clock::duration kRun = 30s;
constexpr Clock::duration kProbeEvery = 1s;
/// A probe answered later than this is one that the game counts as none.
constexpr auto kProbePatience = 2s;
/// An upload not answered in this time counts as one that took this long.
constexpr auto kUploadPatience = 10s;
/// A game that is waiting for a probe's answer when it means to upload looks again after this.
constexpr auto kUploadRetry = 10ms;
constexpr auto kIdleOpeningPatience = 60s;
/// After the last idle connection is answered, the server is given this long to close what it will not keep.
constexpr auto kIdleSettling = 1s;

constexpr std::size_t kRecordBytes = 5000; ///< about ten generations
/// Longer than a slow sender sends in the whole run, so that it is never done.
constexpr std::size_t kSlowHeaderBytes = 4000;

double milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

/// What the games saw of their probes.
struct Probes {
    int due = 0;
    /// Due while the one before was still unanswered, and so never sent.
    int skipped = 0;
    std::vector<Clock::duration> answered; ///< within the patience, with a 200
    /// Those of them that were sent on a connection that an earlier probe had used, without its handshakes.
    std::vector<Clock::duration> answeredOnKept;
};

/// One player's upload of their locker, and what came of it.
struct Upload {
    explicit Upload(std::string request) : request(std::move(request)) {}

    void send(Line& line) {
        if (!line.isOpen())
            line.open();
        line.send(request);
        sentAt = Clock::now();
    }
    void take(const Line::Reply& reply) {
        const auto answer = fromJson<UpdateLockers::Response>(reply.body);
        if (!done && reply.status == 200 && answer && answer->error_code == "0") {
            stored = true;
            took = Clock::now() - sentAt;
        }
        done = true;
    }

    const std::string request;
    Clock::time_point sentAt;
    bool done = false, stored = false;
    Clock::duration took = kUploadPatience; ///< for one never stored, too
};

/// An open game: it asks for the front page once a second on the connection that it keeps, and opens another
/// only when that one has ended. A few also upload their locker once, on the same connection.
class Game {
public:
    Game(Switchboard& board, const std::string& source, Probes& probes)
        : board(board), probes(probes),
          line(board, source, {[this](const Line::Reply& reply) { replied(reply); }, [this] { dropped(); }}) {
    }

    void probeFrom(Clock::time_point due, Clock::time_point last) {
        board.at(due, [this, due, last] {
            if (due + kProbeEvery < last)
                probeFrom(due + kProbeEvery, last);
            ++probes.due;
            if (waiting) {
                ++probes.skipped;
                return;
            }
            onKept = line.isOpen();
            if (!onKept)
                line.open();
            line.send(board.get("/"));
            waiting = true;
            sentAt = Clock::now();
            board.at(sentAt + kProbePatience, [this, sent = ++sent] {
                if (waiting && !uploading && sent == this->sent) {
                    waiting = false;
                    line.close();
                }
            });
        });
    }

    /// After the answer to a probe under way, if there is one.
    void uploadAt(Clock::time_point when, Upload& upload) {
        board.at(when, [this, &upload] {
            if (waiting)
                return uploadAt(Clock::now() + kUploadRetry, upload);
            upload.send(line);
            uploading = &upload;
            waiting = true;
            board.at(upload.sentAt + kUploadPatience, [this, &upload] {
                if (uploading == &upload) {
                    dropped();
                    line.close();
                }
            });
        });
    }

    int connections() const { return line.opened(); }
    bool busy() const { return waiting; }

private:
    void dropped() {
        if (uploading)
            uploading->done = true;
        uploading = nullptr;
        waiting = false;
    }

    void replied(const Line::Reply& reply) {
        if (uploading) {
            uploading->take(reply);
            uploading = nullptr;
            waiting = false;
            return;
        }
        const auto took = Clock::now() - sentAt;
        if (waiting && reply.status == 200 && took <= kProbePatience) {
            probes.answered.push_back(took);
            if (onKept)
                probes.answeredOnKept.push_back(took);
        }
        waiting = false;
    }

    Switchboard& board;
    Probes& probes;
    Line line;
    bool waiting = false, onKept = false;
    Upload* uploading = nullptr;
    int sent = 0;
    Clock::time_point sentAt;
};

/// A client that sends the head of a request one byte every two seconds, and opens another connection as
/// soon as the server cuts it off.
class SlowSender {
public:
    SlowSender(Switchboard& board, const std::string& source)
        : board(board), line(board, source, {[this](const Line::Reply&) { cutOff(); }, [this] { cutOff(); }}),
          head(board.get("/").substr(0, board.get("/").size() - 2) +
               "X-Filler: " + std::string(kSlowHeaderBytes, 'a')) {}

    void start(Clock::time_point first, Clock::time_point last) {
        end = last;
        board.at(first, [this] {
            begin();
            tick();
        });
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

/// A player whose game has just opened, and uploads its locker on a new connection.
class Uploader {
public:
    Uploader(Switchboard& board, const std::string& source, Upload& upload)
        : board(board), upload(upload), line(board, source,
                                             {[this](const Line::Reply& reply) {
                                                  this->upload.take(reply);
                                                  line.close();
                                              },
                                              [this] { this->upload.done = true; }}) {}

    void uploadAt(Clock::time_point when) {
        board.at(when, [this] {
            upload.send(line);
            board.at(upload.sentAt + kUploadPatience, [this] {
                upload.done = true;
                line.close();
            });
        });
    }

private:
    Switchboard& board;
    Upload& upload;
    Line line;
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
    return board.post(path::uploadLocker, toJson(upload));
}

/// One thread's share of a crowd, on a switchboard of its own, so that the clients never hold the server's
/// figures back: a TLS handshake costs the client as much as the server.
struct Share {
    Share(const TestServer& server) : board(server.url(), server.certificate()) {}

    Switchboard board;
    Probes probes;
    std::vector<std::unique_ptr<Game>> games;
    std::vector<std::unique_ptr<SlowSender>> slow;
    /// Those that games make on their kept connections, and those made on new ones.
    std::vector<std::unique_ptr<Upload>> keptUploads, newUploads;
    std::vector<std::unique_ptr<Uploader>> uploaders;
    Clock::duration busy{}; ///< the processor time of its thread

    bool uploaded() const {
        const auto done = [](const auto& upload) { return upload->done; };
        return std::ranges::all_of(keptUploads, done) && std::ranges::all_of(newUploads, done);
    }
};

struct UploadFigures {
    std::vector<Clock::duration> times;
    int stored = 0;

    void add(const std::vector<std::unique_ptr<Upload>>& uploads) {
        for (const auto& upload : uploads) {
            times.push_back(upload->took);
            stored += upload->stored;
        }
        std::ranges::sort(times);
    }
};

Clock::duration threadTime() {
    rusage used{};
    ::getrusage(RUSAGE_THREAD, &used);
    const auto time = [](timeval spent) {
        return std::chrono::seconds(spent.tv_sec) + std::chrono::microseconds(spent.tv_usec);
    };
    return std::chrono::duration_cast<Clock::duration>(time(used.ru_utime) + time(used.ru_stime));
}

/// `state.range(1)` slow senders beside `state.range(0)` open games, and the uploads spread over the run.
void misbehaving(benchmark::State& state, TestServer::Transport transport) {
    raiseFileLimit();
    const TestServer server(transport);
    const auto games = static_cast<std::size_t>(state.range(0));
    const auto slowSenders = static_cast<std::size_t>(state.range(1));
    // One player's locker takes every upload, each with new points so that each reaches the disk.
    const std::string key = server.createLocker("Ada");
    if (key.empty())
        return state.SkipWithError("no locker was made");
    for (auto _ : state) {
        std::vector<std::unique_ptr<Share>> shares;
        for (std::size_t i = 0; i < kShares; ++i)
            shares.push_back(std::make_unique<Share>(server));
        const auto shareOf = [&](std::size_t i) -> Share& { return *shares[i % kShares]; };
        for (std::size_t i = 0; i < games; ++i) {
            Share& share = shareOf(i);
            share.games.push_back(std::make_unique<Game>(
                share.board, loopbackAddress("127.1", static_cast<int>(i / kGamesPerAddress)), share.probes));
        }
        for (std::size_t i = 0; i < slowSenders; ++i)
            shareOf(i).slow.push_back(std::make_unique<SlowSender>(
                shareOf(i).board, loopbackAddress("127.2", static_cast<int>(i % kSlowAddresses))));
        // Kept uploads are made by games spread over the crowd, the others each from an address of its own.
        const auto uploadingGame = [&](std::size_t i) { return i * games / kUploads; };
        for (std::size_t i = 0; i < kUploads; ++i) {
            Share& keeper = shareOf(uploadingGame(i));
            keeper.keptUploads.push_back(
                std::make_unique<Upload>(uploadRequest(keeper.board, key, static_cast<int>(i))));
            Share& opener = shareOf(i);
            opener.newUploads.push_back(
                std::make_unique<Upload>(uploadRequest(opener.board, key, static_cast<int>(kUploads + i))));
            opener.uploaders.push_back(std::make_unique<Uploader>(
                opener.board, loopbackAddress("127.4", static_cast<int>(i)), *opener.newUploads.back()));
        }

        const Clock::time_point start = Clock::now(), gamesStart = start + kHeadStart,
                                last = gamesStart + kRun;
        // The slow senders are spread evenly over the time between two of their bytes, the games over a
        // second, and the uploads over the run; a game uploads half-way between two of its probes.
        for (std::size_t i = 0; i < slowSenders; ++i)
            shareOf(i).slow[i / kShares]->start(start + kByteEvery * i / slowSenders, last);
        for (std::size_t i = 0; i < games; ++i)
            shareOf(i).games[i / kShares]->probeFrom(gamesStart + kProbeEvery * i / games, last);
        std::vector<std::size_t> keptSoFar(kShares);
        for (std::size_t i = 0; i < kUploads; ++i) {
            const std::size_t game = uploadingGame(i);
            Share& keeper = shareOf(game);
            const auto when = gamesStart + kRun * i / kUploads;
            keeper.games[game / kShares]->uploadAt(
                gamesStart + std::chrono::floor<std::chrono::seconds>(when - gamesStart) +
                    kProbeEvery * game / games + kProbeEvery / 2,
                *keeper.keptUploads[keptSoFar[game % kShares]++]);
            shareOf(i).uploaders[i / kShares]->uploadAt(when);
        }
        std::vector<std::jthread> threads;
        for (const auto& share : shares)
            threads.emplace_back([&share = *share, last] {
                share.board.run(last + kUploadPatience, [&] {
                    return Clock::now() >= last && std::ranges::none_of(share.games, &Game::busy) &&
                           share.uploaded();
                });
                share.busy = threadTime();
            });
        threads.clear();
        const auto ran = Clock::now() - start;

        Probes probes;
        UploadFigures kept, opened;
        int connections = 0, cutOffs = 0;
        Clock::duration held{}, busiest{};
        for (const auto& share : shares) {
            busiest = std::max(busiest, share->busy);
            probes.due += share->probes.due;
            probes.skipped += share->probes.skipped;
            for (auto [all, part] : {std::pair{&probes.answered, &share->probes.answered},
                                     std::pair{&probes.answeredOnKept, &share->probes.answeredOnKept}})
                all->insert(all->end(), part->begin(), part->end());
            for (const auto& game : share->games)
                connections += game->connections();
            for (const auto& sender : share->slow) {
                cutOffs += sender->cutOffs;
                held += sender->held;
            }
            kept.add(share->keptUploads);
            opened.add(share->newUploads);
        }
        std::ranges::sort(probes.answered);
        std::ranges::sort(probes.answeredOnKept);

        state.counters["probes"] = probes.due;
        state.counters["probes_answered_pct"] =
            100.0 * static_cast<double>(probes.answered.size()) / probes.due;
        state.counters["probe_p99_ms"] = percentileMs(probes.answered, 0.99);
        state.counters["kept_probe_p99_ms"] = percentileMs(probes.answeredOnKept, 0.99);
        state.counters["probes_a_connection"] =
            static_cast<double>(probes.due - probes.skipped) / connections;
        state.counters["uploads_stored"] = kept.stored;
        state.counters["upload_p95_ms"] = percentileMs(kept.times, 0.95);
        state.counters["new_connection_uploads_stored"] = opened.stored;
        state.counters["new_connection_upload_p95_ms"] = percentileMs(opened.times, 0.95);
        state.counters["slow_cut_offs"] = cutOffs;
        state.counters["slow_held_s"] = cutOffs == 0 ? 0 : milliseconds(held) / 1000 / cutOffs;
        state.counters["peak_MB"] = peakMegabytesOf(server.processId());
        // Near 100, the crowd itself would be what holds the figures back.
        state.counters["client_busiest_core_pct"] = 100.0 * milliseconds(busiest) / milliseconds(ran);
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
        line.send(board.get("/"));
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
            clients.push_back(
                std::make_unique<IdleClient>(board, loopbackAddress("127.3", i / kIdlePerAddress), [&] {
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
