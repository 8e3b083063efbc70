/*
 * Gathers the writes of many threads into shared transactions. A caller's job joins `waiting`, the
 * clerk thread takes the whole list at once and commits it, and each job's future then wakes its
 * caller. While one batch is being committed, the next gathers.
 */
#include "server/Ledger.h"

#include <utility>

namespace morqi::server {
namespace {

/// How long to wait while another process, such as an operator's command, is writing.
constexpr int kBusyTimeoutMs = 10'000;

SQLite::Database open(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs};
}

} // namespace

Ledger::Ledger(const std::filesystem::path& file, const char* schema)
    : reader(open(file)), writer(open(file)) {
    // WAL lets the reader go on while the writer writes; FULL syncs the log at each commit, before
    // the futures are set.
    writer.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    writer.exec(schema);
    clerk = std::jthread([this](std::stop_token stop) {
        for (auto jobs = takeJobs(stop); !jobs.empty(); jobs = takeJobs(stop))
            commitTogether(jobs);
    });
}

std::future<void> Ledger::submit(std::function<void()> work) {
    const std::scoped_lock lock(waitingMutex);
    arrived.notify_one();
    return waiting.emplace_back(std::move(work)).done.get_future();
}

std::vector<Ledger::Job> Ledger::takeJobs(std::stop_token stop) {
    std::unique_lock lock(waitingMutex);
    arrived.wait(lock, stop, [this] { return !waiting.empty(); });
    // After a stop request this still hands over the jobs that are left, so the clerk ends only on
    // an empty list.
    return std::exchange(waiting, {});
}

void Ledger::commitTogether(std::vector<Job>& jobs) {
    try {
        SQLite::Transaction transaction(writer, SQLite::TransactionBehavior::IMMEDIATE);
        for (const Job& job : jobs)
            job.work();
        transaction.commit();
    } catch (...) {
        // One job that throws undoes the whole batch, and every caller in it gets the exception.
        // The transaction has rolled back by now.
        for (Job& job : jobs)
            job.done.set_exception(std::current_exception());
        return;
    }
    for (Job& job : jobs)
        job.done.set_value();
}

} // namespace morqi::server
