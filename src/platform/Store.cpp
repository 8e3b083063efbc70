/*
 * Keeps the saved game in a map in memory and writes what changed to an SQLite table in batches.
 * The table is read once, on opening; from then on getters and setters touch only the map, and a
 * setter that alters a value also queues its entry. `save` merely raises a flag, and `commit`
 * writes the queue in one transaction when the flag is up and no hold is alive. A failed write
 * keeps the queue for a later `commit`, which therefore has to be called steadily. A damaged
 * database is moved aside on opening and a new one begun.
 */
#include "platform/Store.h"

#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace morqi {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::int64_t, double, std::string>;

// `unwritten` is true just while the entry stands in the queue of changes, which keeps it from
// being queued twice.
struct Entry {
    Value value;
    bool unwritten = false;
};
using Entries = std::map<std::string, Entry, std::less<>>;

/// How long a failed commit rests when nobody asks for another: about a second.
constexpr int kFramesBetweenRetries = 60;
/// How long the start waits for an outside script to let go of the file. A frame never waits.
constexpr int kOpenTimeoutMilliseconds = 3000;
/// The endings of the database itself and of the journals that SQLite keeps beside it.
constexpr std::array kFileEndings{"", "-wal", "-shm", "-journal"};

/// SQLite gives new journals the mode of the database, so the database is created here, private.
void makePrivate(const fs::path& file) {
    // SQLite is told to open the file but not to create it, so it must exist by then. It takes an
    // empty file as an empty database.
    if (!fs::exists(file))
        const FileDescriptor created(file, O_WRONLY | O_CREAT);
    for (const char* ending : kFileEndings)
        if (const fs::path path = file.string() + ending; fs::is_regular_file(path))
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

/// Tells a bad file from a bad moment: a locked, forbidden or full disk says nothing against the file.
bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    // SQLITE_ERROR is included because a `kv` table of another shape fails with it when the
    // statements are prepared.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// The table on disk. Its operations throw SQLite::Exception.
class SaveFile {
public:
    explicit SaveFile(const fs::path& file)
        : database(file.string(), SQLite::OPEN_READWRITE, kOpenTimeoutMilliseconds) {
        // A damaged file is to be kept as it was found, so nothing writes to it until it has passed.
        checkpointOnClose(false);
        // The check stops at the first problem. A bad answer becomes the same exception that
        // SQLite's own errors do, so `meansDamage` judges both.
        if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok")
            throw SQLite::Exception("the database is malformed", SQLITE_CORRUPT);
        database.exec("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value)");
        // Prepared once and reused for every write. The table has to exist before this, or
        // preparing fails.
        upsert.emplace(database,
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        checkpointOnClose(true);

        // With a write-ahead log a commit waits neither for the disk nor for a script that is reading.
        database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        // From here on a locked database fails at once instead of stalling a frame, and the retry
        // in `commit` makes up for it.
        database.setBusyTimeout(0);
    }

    Entries read() const {
        Entries entries;
        SQLite::Statement rows(database, "SELECT key, value FROM kv");
        while (rows.executeStep()) {
            const std::string key = rows.getColumn(0).getString();
            const SQLite::Column column = rows.getColumn(1);
            // The column has no declared type, so each value comes back in the type it was stored
            // in. Nulls and blobs match no branch and are left out, so their keys read as absent.
            if (column.isInteger())
                entries[key].value = column.getInt64();
            else if (column.isFloat())
                entries[key].value = column.getDouble();
            else if (column.isText())
                entries[key].value = column.getString();
        }
        return entries;
    }

    void write(const std::vector<Entries::iterator>& changes) {
        // Rolls back when it is destroyed without a commit, so a batch is written whole or not at
        // all.
        SQLite::Transaction transaction(database);
        for (const auto& change : changes) {
            // A statement must be reset before it can be bound again. This form returns an error
            // code where `reset` would throw.
            upsert->tryReset();
            upsert->bind(1, change->first);
            std::visit([this](const auto& value) { upsert->bind(2, value); }, change->second.value);
            if (upsert->tryExecuteStep() != SQLITE_DONE)
                throw SQLite::Exception(database.getHandle(), upsert->tryReset());
        }
        transaction.commit();
    }

private:
    void checkpointOnClose(bool wanted) {
        // The option switches the checkpoint off, hence the inverted value.
        sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, wanted ? 0 : 1, nullptr);
    }

    // Declared before the statement, so that the statement is destroyed first, while its
    // connection is still open.
    SQLite::Database database;
    std::optional<SQLite::Statement> upsert;
};

/// Moves the journals too, or SQLite would play them into the new database.
fs::path moveAside(const fs::path& file) {
    Files files(file.parent_path());
    const std::string name = file.filename();
    const auto kept = files.moveAside(name);
    if (!kept)
        throw std::runtime_error("it is damaged and cannot be moved aside");
    // The empty ending finds nothing now that the database has moved. A "-wal" journal gets
    // ".damaged" after its own ending.
    for (const char* ending : kFileEndings)
        if (files.exists(name + ending))
            files.moveAside(name + ending);
    return *kept;
}

} // namespace

struct Store::State {
    std::optional<SaveFile> file;
    fs::path damagedFile;

    Entries entries;
    // Iterators of a map survive insertions, and entries are never erased while changes are
    // queued.
    std::vector<Entries::iterator> changes;
    std::weak_ptr<void> holds;
    bool saveAsked = false;
    bool failing = false;
    int framesToRetry = 0;
    Statistics statistics;

    void open(const fs::path& path) {
        makePrivate(path);
        entries = file.emplace(path).read();
    }

    void openOrStartAfresh(const fs::path& path) {
        try {
            open(path);
        } catch (const SQLite::Exception& error) {
            if (!meansDamage(error))
                throw;
            // If reading failed, the database is still open. It has to be closed before its files
            // are renamed.
            file.reset();
            damagedFile = moveAside(path);
            console::error("the saved game was damaged and is kept as " + damagedFile.string());
            open(path);
        }
    }

    template <class T>
    const T* find(std::string_view name) const {
        const auto entry = entries.find(name);
        // Also null when the entry holds another type, so callers use their fallback for both
        // cases.
        return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second.value);
    }

    // Values of different types are never equal, so going from 1 to 1.0 counts as a change. A new
    // key skips the comparison, so even a 0 is queued for it.
    void set(std::string_view name, Value value) {
        auto entry = entries.find(name);
        if (entry == entries.end())
            entry = entries.emplace(name, Entry{}).first;
        else if (entry->second.value == value)
            return;
        entry->second.value = std::move(value);
        // Setting 5 and then 7 before a commit queues the entry once, and 7 is what gets written.
        if (!std::exchange(entry->second.unwritten, true))
            changes.push_back(entry);
    }

    void writeChanges() {
        try {
            file->write(changes);
        } catch (const SQLite::Exception& error) {
            // The queue and its marks stay as they are, so the next attempt writes the same
            // entries with their latest values. Only the first failure in a row is logged.
            framesToRetry = kFramesBetweenRetries;
            if (!std::exchange(failing, true))
                console::error(std::string("cannot save the game, and will keep trying: ") + error.what());
            return;
        }
        failing = false;
        statistics.commits += 1;
        statistics.keysWritten += std::ssize(changes);
        for (const auto& change : changes)
            change->second.unwritten = false;
        changes.clear();
    }
};

Store::Store(const fs::path& file) : state(std::make_unique<State>()) {
    try {
        state->openOrStartAfresh(file);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot open " + file.string() + ": " + error.what());
    }
}

// Nothing is committed here, so changes that are to last must go through `commit` first.
Store::~Store() = default;

int Store::get(IntKey key) const {
    const auto* integer = state->find<std::int64_t>(key.name);
    // A stored 3000000000 does not fit an int and gives the fallback.
    return integer && std::in_range<int>(*integer) ? static_cast<int>(*integer) : key.fallback;
}

float Store::get(FloatKey key) const {
    // Whole numbers may be stored as integers, so they are accepted too.
    if (const auto* integer = state->find<std::int64_t>(key.name))
        return static_cast<float>(*integer);
    const auto* real = state->find<double>(key.name);
    // The comparison is false for NaN and for infinity, so these give the fallback as well.
    return real && std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real)
                                                                        : key.fallback;
}

std::string Store::get(TextKey key) const {
    const auto* text = state->find<std::string>(key.name);
    return text ? *text : std::string(key.fallback);
}

void Store::set(IntKey key, int value) {
    state->set(key.name, std::int64_t{value});
}

void Store::set(FloatKey key, float value) {
    state->set(key.name, double{value});
}

void Store::set(TextKey key, std::string_view value) {
    state->set(key.name, std::string(value));
}

void Store::save() {
    state->saveAsked = true;
}

void Store::clear(std::span<const IntKey> keys) {
    // Stores a 0 and not the key's fallback, which is read only when no usable value is stored.
    for (const IntKey key : keys)
        set(key, 0);
    save();
}

Store::Hold Store::hold() {
    // All holders share one object, so writing resumes when the last of them lets go.
    Hold hold = state->holds.lock();
    if (!hold)
        state->holds = hold = std::make_shared<bool>();
    return hold;
}

bool Store::held() const {
    return !state->holds.expired();
}

void Store::commit() {
    // Returns before the flag is taken, so a save asked for during a hold is carried out by the
    // first commit after it.
    if (held())
        return;
    const bool asked = std::exchange(state->saveAsked, false);
    // The countdown runs only while failing: set to 60, it falls due on the 60th call. A new save
    // request does not wait for it.
    const bool retryDue = state->failing && --state->framesToRetry <= 0;
    if ((asked || retryDue) && !state->changes.empty())
        state->writeChanges();
}

const fs::path& Store::damagedFile() const {
    return state->damagedFile;
}

bool Store::failing() const {
    return state->failing;
}

Store::Statistics Store::statistics() const {
    return state->statistics;
}

} // namespace morqi
