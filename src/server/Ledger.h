#pragma once
// A database that many threads work on, with one write to the disk for all who are waiting at a time.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace morqi::server {

class Ledger {
public:
    /// Creates the file and its folder if need be, and runs the SQL in `schema`.
    Ledger(const std::filesystem::path& file, const char* schema);

    /// Runs `work(database)` while no other thread or process does, and gives its result once its changes are
    /// on the disk. If the database fails, this throws and nothing has changed.
    template <class Work>
    auto transact(Work work) {
        std::invoke_result_t<Work, SQLite::Database&> result;
        submit([&] { result = work(writer); }).get();
        return result;
    }

    /// Runs `work(database)` on all that is on the disk, without waiting for what is being written.
    template <class Work>
    auto read(Work work) {
        const std::scoped_lock lock(readerMutex);
        const SQLite::Transaction snapshot(reader);
        return work(reader);
    }

private:
    struct Job {
        std::function<void()> work;
        std::promise<void> done;
    };

    std::future<void> submit(std::function<void()> work);
    /// All the waiting jobs, as soon as there is one. None when it is time to stop.
    std::vector<Job> takeJobs(std::stop_token stop);
    void commitTogether(std::vector<Job>& jobs);

    SQLite::Database reader;
    std::mutex readerMutex;

    SQLite::Database writer; ///< only the clerk uses it
    std::mutex waitingMutex;
    std::condition_variable_any arrived;
    std::vector<Job> waiting;
    std::jthread clerk; ///< last, so that it stops before the rest goes
};

} // namespace morqi::server
