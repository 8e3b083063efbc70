/*
 * Keeps lockers, their records, mystery codes and redemptions in one SQLite database. Each public
 * method hands the ledger a single piece of work, so its checks and changes see the same state and
 * land or fail together. The free functions use the Database which that work was given. Work must
 * not call the ledger again: a transact() inside a transact() would wait for the very clerk that
 * is running it.
 */
#include "server/Lockers.h"

#include "server/Secrets.h"

#include <SQLiteCpp/VariadicBind.h>

namespace morqi::server {
namespace {

using SQLite::Database;

constexpr int kMostTickets = 999'999;

// The records have a table of their own, so that spending a ticket does not rewrite megabytes.
// A new locker's lists are those of a new game.
constexpr auto kSchema = R"(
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

/// Returns how many rows changed.
template <class... Values>
int execute(Database& database, const std::string& sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement.exec();
}

/// The first row of a query for one key or code, made into a T by `read`.
template <class T, class Read>
std::optional<T> findRow(Database& database, const std::string& sql, const std::string& key, Read read) {
    SQLite::Statement row(database, sql);
    // Parameters count from 1, but columns from 0. `read` must return copies, since the statement
    // and its row are gone after the return.
    row.bind(1, key);
    if (!row.executeStep())
        return std::nullopt;
    return read(row);
}

std::optional<Belongings> findBelongings(Database& database, const std::string& key) {
    return findRow<Belongings>(
        database, "SELECT name, points, wabi, gifts, ornaments FROM lockers WHERE key = ?", key,
        [](SQLite::Statement& row) {
            // The record stays empty here, because it lives in the other table and only look()
            // needs it.
            return Belongings{row.getColumn(0).getString(), row.getColumn(1), row.getColumn(2),
                              row.getColumn(3).getString(), row.getColumn(4).getString()};
        });
}

std::optional<std::string> findRecord(Database& database, const std::string& key) {
    return findRow<std::string>(database, "SELECT text FROM records WHERE key = ?", key,
                                [](SQLite::Statement& row) { return row.getColumn(0).getString(); });
}

std::optional<int> findTickets(Database& database, const std::string& key) {
    return findRow<int>(database, "SELECT tickets FROM lockers WHERE key = ?", key,
                        [](SQLite::Statement& row) { return row.getColumn(0).getInt(); });
}

std::optional<Prize> findPrize(Database& database, const std::string& code) {
    return findRow<Prize>(database, "SELECT kind, number FROM codes WHERE code = ?", code,
                          [](SQLite::Statement& row) {
                              // The kind is stored as the enum's number, so reordering Prize::Kind
                              // would change what the stored codes give.
                              return Prize{Prize::Kind(row.getColumn(0).getInt()), row.getColumn(1)};
                          });
}

bool award(Database& database, const std::string& key, Prize prize) {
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
        // Stops at the ceiling: 999,990 tickets and a prize of 20 give 999,999. SQLite adds in 64
        // bits, so the sum does not overflow an int before min() sees it.
        execute(database, "UPDATE lockers SET tickets = min(tickets + ?, ?) WHERE key = ?", prize.number,
                kMostTickets, key);
        break;
    }
    return true;
}

} // namespace

// The schema runs at every start, but IF NOT EXISTS leaves a table that is already there alone: a
// column added to kSchema would not reach an existing file.
Lockers::Lockers(const std::filesystem::path& folder) : ledger(folder / "lockers.db", kSchema) {}

std::string Lockers::create(const std::string& name, int wabi) {
    std::string key = newLockerKey();
    // The key is the primary key, so a duplicate makes the insert throw instead of taking over a
    // locker.
    ledger.transact([&](Database& database) {
        return execute(database, "INSERT INTO lockers(key, name, wabi) VALUES(?, ?, ?)", key, name, wabi);
    });
    return key;
}

bool Lockers::put(const std::string& key, const Belongings& belongings) {
    return ledger.transact([&](Database& database) {
        const auto held = findBelongings(database, key);
        // Read in the same transaction as the update, so that a gift awarded by another thread in
        // between cannot be lost.
        if (!held)
            return false;
        execute(database,
                "UPDATE lockers SET name = ?, points = ?, wabi = ?, gifts = ?, ornaments = ? WHERE key = ?",
                belongings.name, belongings.points, belongings.wabi,
                keepingOwned(belongings.gifts, held->gifts),
                keepingOwned(belongings.ornaments, held->ornaments), key);
        // The first put() makes the record's row and later ones overwrite it.
        execute(database, "INSERT INTO records VALUES(?1, ?2) ON CONFLICT DO UPDATE SET text = ?2", key,
                belongings.record);
        return true;
    });
}

std::optional<Belongings> Lockers::look(const std::string& key, Record record) {
    return ledger.read([&](Database& database) {
        auto belongings = findBelongings(database, key);
        // Both queries run on one snapshot, so no put() can land between them. A locker that was
        // never filled has no record row, and gives the empty text.
        if (belongings && record == Record::Included)
            belongings->record = findRecord(database, key).value_or("");
        return belongings;
    });
}

bool Lockers::putBadges(const std::string& key, const EarnedBadges& badges) {
    constexpr auto kUpdate =
        "UPDATE lockers SET badge_numbers = ?, badge_times = ?, badges_presented = ? WHERE key = ?";
    return ledger.transact([&](Database& database) {
        // SQLite counts a matched row even when its values stay the same, so 0 means that there is
        // no such locker.
        return execute(database, kUpdate, badges.numbers, badges.times, badges.presented, key) > 0;
    });
}

std::optional<EarnedBadges> Lockers::badges(const std::string& key) {
    return ledger.read([&](Database& database) {
        // getColumns() fills the struct by position, so the SELECT must name the columns in the
        // order of the fields of EarnedBadges.
        return findRow<EarnedBadges>(
            database, "SELECT badge_numbers, badge_times, badges_presented FROM lockers WHERE key = ?", key,
            [](SQLite::Statement& row) { return row.getColumns<EarnedBadges, 3>(); });
    });
}

std::optional<int> Lockers::tickets(const std::string& key) {
    return ledger.read([&](Database& database) { return findTickets(database, key); });
}

std::optional<int> Lockers::spendTicket(const std::string& key) {
    return ledger.transact([&](Database& database) {
        const auto held = findTickets(database, key);
        // The condition keeps the count from going below 0. A locker with 1 ticket returns 1 and
        // is left with 0; the next call returns 0 and changes nothing.
        execute(database, "UPDATE lockers SET tickets = tickets - 1 WHERE key = ? AND tickets > 0", key);
        return held;
    });
}

bool Lockers::grantTickets(const std::string& key, int count) {
    return ledger.transact([&](Database& database) {
        return award(database, key, {Prize::Kind::Tickets, count});
    });
}

bool Lockers::addCode(const std::string& code, Prize prize) {
    constexpr auto kInsert = "INSERT OR IGNORE INTO codes VALUES(?, ?, ?)";
    return ledger.transact([&](Database& database) {
        // An existing code keeps its first prize: the insert is ignored and changes 0 rows.
        return execute(database, kInsert, code, static_cast<int>(prize.kind), prize.number) > 0;
    });
}

Lockers::Redemption Lockers::redeem(const std::string& key, const std::string& code) {
    using enum Redemption::Outcome;
    return ledger.transact([&](Database& database) -> Redemption {
        // Checked first, so that no redemption is written for a key without a locker.
        if (!findBelongings(database, key))
            return {NoSuchLocker};
        const auto prize = findPrize(database, code);
        if (!prize)
            return {NoSuchCode};
        // The insert is both the check and the mark: key and code together are the primary key, so
        // a second try changes 0 rows. The award shares the transaction, so a failure leaves
        // neither mark nor prize.
        if (execute(database, "INSERT OR IGNORE INTO redemptions VALUES(?, ?)", key, code) == 0)
            return {AlreadyRedeemed};
        award(database, key, *prize);
        return {Redeemed, *prize};
    });
}

} // namespace morqi::server
