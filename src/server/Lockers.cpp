#include "server/Lockers.h"

#include "server/Secrets.h"

#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

namespace morqi::server {
namespace {

/// How long to wait while another process, such as an operator's command, is writing.
constexpr int kBusyTimeoutMs = 10'000;
constexpr int kMostTickets = 999'999;

// The records have a table of their own, so that spending a ticket does not rewrite megabytes.
// A new locker's lists are those of a new game.
constexpr auto kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS lockers(
        key              TEXT PRIMARY KEY,
        name             TEXT NOT NULL,
        wabi             INTEGER NOT NULL,
        points           INTEGER NOT NULL DEFAULT 0,
        gifts            TEXT NOT NULL DEFAULT '0,0,0',
        ornaments        TEXT NOT NULL DEFAULT '0,0',
        tickets          INTEGER NOT NULL DEFAULT 0,
        badge_numbers    TEXT NOT NULL DEFAULT '',
        badge_times      TEXT NOT NULL DEFAULT '',
        badges_presented TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS records(key TEXT PRIMARY KEY, text TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS codes(code TEXT PRIMARY KEY, kind INTEGER NOT NULL, number INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS redemptions(key TEXT, code TEXT, PRIMARY KEY(key, code));
)";

std::filesystem::path fileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "lockers.db";
}

/// Returns how many rows changed.
template <class... Values>
int execute(SQLite::Database& database, const std::string& sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement.exec();
}

/// The first row of a query for one key or code, made into a T by `read`.
template <class T, class Read>
std::optional<T> findRow(SQLite::Database& database, const std::string& sql, const std::string& key,
                         Read read) {
    SQLite::Statement row(database, sql);
    row.bind(1, key);
    if (!row.executeStep())
        return std::nullopt;
    return read(row);
}

std::optional<Belongings> findBelongings(SQLite::Database& database, const std::string& key) {
    return findRow<Belongings>(
        database, "SELECT name, points, wabi, gifts, ornaments FROM lockers WHERE key = ?", key,
        [](SQLite::Statement& row) {
            return Belongings{row.getColumn(0).getString(), row.getColumn(1), row.getColumn(2),
                              row.getColumn(3).getString(), row.getColumn(4).getString()};
        });
}

std::optional<std::string> findRecord(SQLite::Database& database, const std::string& key) {
    return findRow<std::string>(database, "SELECT text FROM records WHERE key = ?", key,
                                [](SQLite::Statement& row) { return row.getColumn(0).getString(); });
}

std::optional<int> findTickets(SQLite::Database& database, const std::string& key) {
    return findRow<int>(database, "SELECT tickets FROM lockers WHERE key = ?", key,
                        [](SQLite::Statement& row) { return row.getColumn(0).getInt(); });
}

std::optional<Prize> findPrize(SQLite::Database& database, const std::string& code) {
    return findRow<Prize>(database, "SELECT kind, number FROM codes WHERE code = ?", code,
                          [](SQLite::Statement& row) {
                              return Prize{Prize::Kind(row.getColumn(0).getInt()), row.getColumn(1)};
                          });
}

} // namespace

/// Keeps every other thread and process from writing, and undoes all that is not committed.
class Lockers::Change {
public:
    explicit Change(Lockers& lockers)
        : lock(lockers.mutex), transaction(lockers.database, SQLite::TransactionBehavior::IMMEDIATE) {}
    void commit() { transaction.commit(); }

private:
    std::scoped_lock<std::mutex> lock;
    SQLite::Transaction transaction;
};

Lockers::Lockers(const std::filesystem::path& folder)
    : database(fileIn(folder).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    database.exec(kSchema);
}

std::string Lockers::create(const std::string& name, int wabi) {
    const std::string key = newLockerKey();
    const std::scoped_lock lock(mutex);
    execute(database, "INSERT INTO lockers(key, name, wabi) VALUES(?, ?, ?)", key, name, wabi);
    return key;
}

bool Lockers::put(const std::string& key, const Belongings& belongings) {
    Change change(*this);
    const auto held = findBelongings(database, key);
    if (!held)
        return false;
    execute(database,
            "UPDATE lockers SET name = ?, points = ?, wabi = ?, gifts = ?, ornaments = ? WHERE key = ?",
            belongings.name, belongings.points, belongings.wabi, keepingOwned(belongings.gifts, held->gifts),
            keepingOwned(belongings.ornaments, held->ornaments), key);
    execute(database, "INSERT INTO records VALUES(?1, ?2) ON CONFLICT DO UPDATE SET text = ?2", key,
            belongings.record);
    change.commit();
    return true;
}

std::optional<Belongings> Lockers::look(const std::string& key, Record record) {
    const std::scoped_lock lock(mutex);
    auto belongings = findBelongings(database, key);
    if (belongings && record == Record::Included)
        belongings->record = findRecord(database, key).value_or("");
    return belongings;
}

bool Lockers::putBadges(const std::string& key, const EarnedBadges& badges) {
    const std::scoped_lock lock(mutex);
    return execute(
               database,
               "UPDATE lockers SET badge_numbers = ?, badge_times = ?, badges_presented = ? WHERE key = ?",
               badges.numbers, badges.times, badges.presented, key) > 0;
}

std::optional<EarnedBadges> Lockers::badges(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return findRow<EarnedBadges>(
        database, "SELECT badge_numbers, badge_times, badges_presented FROM lockers WHERE key = ?", key,
        [](SQLite::Statement& row) { return row.getColumns<EarnedBadges, 3>(); });
}

std::optional<int> Lockers::tickets(const std::string& key) {
    const std::scoped_lock lock(mutex);
    return findTickets(database, key);
}

std::optional<int> Lockers::spendTicket(const std::string& key) {
    Change change(*this);
    const auto held = findTickets(database, key);
    execute(database, "UPDATE lockers SET tickets = tickets - 1 WHERE key = ? AND tickets > 0", key);
    change.commit();
    return held;
}

bool Lockers::grantTickets(const std::string& key, int count) {
    Change change(*this);
    const bool granted = award(key, {Prize::Kind::Tickets, count});
    change.commit();
    return granted;
}

bool Lockers::addCode(const std::string& code, Prize prize) {
    const std::scoped_lock lock(mutex);
    return execute(database, "INSERT OR IGNORE INTO codes VALUES(?, ?, ?)", code, int(prize.kind),
                   prize.number) > 0;
}

Lockers::Redemption Lockers::redeem(const std::string& key, const std::string& code) {
    using enum Redemption::Outcome;
    Change change(*this);
    if (!findBelongings(database, key))
        return {NoSuchLocker};
    const auto prize = findPrize(database, code);
    if (!prize)
        return {NoSuchCode};
    if (execute(database, "INSERT OR IGNORE INTO redemptions VALUES(?, ?)", key, code) == 0)
        return {AlreadyRedeemed};
    award(key, *prize);
    change.commit();
    return {Redeemed, *prize};
}

bool Lockers::award(const std::string& key, Prize prize) {
    const auto held = findBelongings(database, key);
    if (!held)
        return false;
    switch (prize.kind) {
    case Prize::Kind::Gift:
        execute(database, "UPDATE lockers SET gifts = ? WHERE key = ?", withOwned(held->gifts, prize.number),
                key);
        break;
    case Prize::Kind::Ornament:
        execute(database, "UPDATE lockers SET ornaments = ? WHERE key = ?",
                withOwned(held->ornaments, prize.number), key);
        break;
    case Prize::Kind::Tickets:
        execute(database, "UPDATE lockers SET tickets = min(tickets + ?, ?) WHERE key = ?", prize.number,
                kMostTickets, key);
        break;
    }
    return true;
}

} // namespace morqi::server
