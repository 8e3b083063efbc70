/*
 * Drives a store of typed keys through a real SQLite file in a temporary folder and compares three
 * views of it: what the store returns, what a second connection reads from disk, and what a fresh
 * store finds after a restart. Values change in memory through set() and save(), and only a
 * commit() that follows a save() writes them. One commit() stands for the end of one frame, so the
 * tests count time in commits. Further tests damage the file, fill the disk, lock the database or
 * kill the writer, and check which values survive.
 */
#include "platform/Store.h"

#include "Mishaps.h"
#include "harness/TempFolder.h"
#include "platform/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <climits>
#include <optional>
#include <random>
#include <thread>

namespace morqi {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The defaults differ from the values the tests store under these keys, so a lost value shows as
// 7, 6 or MorQi.
constexpr IntKey kPoints{"points", 7};
constexpr IntKey kMeals{"meals"};
constexpr FloatKey kVolume{"volume", 6};
constexpr TextKey kName{"name", "MorQi"};

class StoreTest : public testing::Test {
protected:
    // The old store is closed without a commit, so changes since the last commit are dropped. If
    // the new one throws while opening, the optional stays empty and restart() can be called
    // again.
    Store& restart() {
        store.reset();
        return store.emplace(file);
    }

    /// The file as a player's script opens it.
    SQLite::Database script() const { return {file.string(), SQLite::OPEN_READWRITE}; }

    // Gives the committed rows in key order as one line. quote() makes the stored type visible:
    // text comes in quotes with inner quotes doubled, and a real keeps its decimal point. An empty
    // table gives an empty string.
    std::string onDisk() const {
        return script()
            .execAndGet(
                "SELECT group_concat(key || '=' || quote(value), ' ') FROM (SELECT * FROM kv ORDER BY key)")
            .getString();
    }

    void savePoints(int points) {
        store->save(kPoints, points);
        store->commit();
    }

    // Commits without a new save, which is how time passes for a store waiting to retry.
    void idleForFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            store->commit();
    }

    // The order matters: the paths are built from the folder, and since members are destroyed in
    // reverse, the store closes its file before the folder goes.
    TempFolder folder;
    Files files{folder.path()};
    fs::path file = folder.path() / "save.db";
    ConsoleLines console;
    std::optional<Store> store{std::in_place, file};
};

TEST_F(StoreTest, ValuesKeepTheirTypesForScriptsAndAcrossARestart) {
    store->set(kPoints, -20);
    store->set(kVolume, 2.0F);
    // Text that looks like a number must come back with its zeros, so the column may not turn it
    // into 7.
    store->set(TextKey{"code"}, "007");
    store->save(kName, "モルキ's");
    store->commit();
    EXPECT_EQ(onDisk(), "code='007' name='モルキ''s' points=-20 volume=2.0");

    restart();
    EXPECT_EQ(store->get(kPoints), -20);
    EXPECT_EQ(store->get(kVolume), 2.0F);
    EXPECT_EQ(store->get(TextKey{"code"}), "007");
    EXPECT_EQ(store->get(kName), "モルキ's");
    EXPECT_TRUE(store->damagedFile().empty());
}

TEST_F(StoreTest, AValueOfAnotherTypeOrOutOfRangeReadsAsTheDefault) {
    // The members start as the defaults of the three keys read below, so a row names only the
    // readings that differ. The integer 3 also reads as a float, but 2.5 does not read as an int,
    // and 2147483648, one above INT_MAX, reads only as a float. Empty text is a value, not a
    // missing one.
    const struct {
        std::string literal;
        int asInt = 7;
        float asFloat = 6;
        std::string asText = "MorQi";
    } cases[] = {
        {.literal = "NULL"},
        {.literal = "x'3132'"},
        {.literal = "1e300"},
        {.literal = "'12'", .asText = "12"},
        {.literal = "''", .asText = ""},
        {.literal = "2.5", .asFloat = 2.5F},
        {.literal = "3", .asInt = 3, .asFloat = 3},
        {.literal = "-2147483648", .asInt = INT_MIN, .asFloat = -2147483648.0F},
        {.literal = "2147483648", .asFloat = 2147483648.0F},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.literal);
        // The row is written past the open store, which is then reopened to load it.
        script().exec("REPLACE INTO kv VALUES('key', " + row.literal + ")");
        restart();
        EXPECT_EQ(store->get(IntKey{"key", 7}), row.asInt);
        EXPECT_EQ(store->get(FloatKey{"key", 6}), row.asFloat);
        EXPECT_EQ(store->get(TextKey{"key", "MorQi"}), row.asText);
    }
}

TEST_F(StoreTest, AValueReachesTheDiskOnlyAtTheEndOfAFrameWithASave) {
    // set() alone asks for no write, so this commit leaves the table empty. The value goes out
    // later, together with the saved points.
    store->set(kMeals, 0);
    store->commit();
    store->save(kPoints, 1);
    EXPECT_EQ(onDisk(), "");
    store->commit();
    EXPECT_EQ(onDisk(), "meals=0 points=1");

    // Saved but never committed, so the restart brings back 1.
    store->save(kPoints, 2);
    EXPECT_EQ(restart().get(kPoints), 1);
}

TEST_F(StoreTest, OnlyChangedKeysAreWritten) {
    store->set(kName, "Qi");
    store->set(kVolume, 0.1F);
    savePoints(1);
    restart();

    // Setting what was loaded is no change. 0.1F survives widening to the database's double and
    // back, so it compares equal.
    store->set(kName, "Qi");
    store->set(kVolume, 0.1F);
    savePoints(1);
    EXPECT_EQ(store->statistics().commits, 0);

    // Points go from 1 to 2 to 3 within one frame, which makes one commit with one key in it.
    store->set(kPoints, 2);
    savePoints(3);
    EXPECT_EQ(store->statistics().commits, 1);
    EXPECT_EQ(store->statistics().keysWritten, 1);
}

TEST_F(StoreTest, ASaveWaitsForTheLastHold) {
    Store::Hold first = store->hold();
    Store::Hold second = store->hold();
    savePoints(1);
    first.reset();
    store->commit();
    EXPECT_EQ(onDisk(), "");

    // Releasing the last hold writes nothing by itself; the next commit carries out the save that
    // was waiting.
    second.reset();
    store->commit();
    EXPECT_EQ(onDisk(), "points=1");
}

TEST_F(StoreTest, TheFileAndItsJournalsAreForTheOwnerAlone) {
    const auto modes = [this] {
        std::vector<fs::perms> found;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            found.push_back(entry.status().permissions());
        return found;
    };
    const auto owner = fs::perms::owner_read | fs::perms::owner_write;
    savePoints(1);
    // Three entries while the store is open: the database and the two files SQLite keeps beside it
    // for its write-ahead log. Their order in the folder is unspecified, which is harmless as all
    // must match.
    EXPECT_THAT(modes(), ElementsAre(owner, owner, owner));

    fs::permissions(file, fs::perms::all);
    restart();
    savePoints(2);
    EXPECT_THAT(modes(), ElementsAre(owner, owner, owner));
}

TEST_F(StoreTest, EachDamagedFileIsKeptAsItWasFoundAndTheGameStartsAfresh) {
    // A long name makes the file span many pages, so that cutting it in half or overwriting its
    // third page hits real content.
    store->set(kName, std::string(20'000, 'Q'));
    savePoints(1);
    // Closed first, so that the log is folded in and save.db is complete by itself.
    store.reset();
    const std::string sound = *files.read("save.db");
    // Leaves a valid database whose table has the wrong columns; it becomes the last wreck. The
    // copy in sound was taken before this.
    script().exec("ALTER TABLE kv RENAME COLUMN value TO other");
    constexpr std::size_t kPage = 4096;
    const std::vector<std::string> wrecks{
        "these are not the bytes of a database",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(2 * kPage, kPage, kPage, '\xff'), // the index, which no read visits
        *files.read("save.db"),
    };

    std::vector<fs::path> kept;
    for (const std::string& wreck : wrecks) {
        store.reset();
        files.replace("save.db", wreck);
        kept.push_back(restart().damagedFile());
        EXPECT_EQ(store->get(kPoints), 7);
        savePoints(2);
        EXPECT_EQ(restart().get(kPoints), 2);
        EXPECT_TRUE(store->damagedFile().empty());
    }
    // Compared only after all rounds, so a later wreck that overwrote an earlier kept file would
    // be noticed.
    for (std::size_t index = 0; index < wrecks.size(); ++index)
        EXPECT_TRUE(files.read(kept[index].filename().string()) == wrecks[index]) << "wreck " << index;
}

TEST_F(StoreTest, AFullDiskAtTheStartIsNotTakenForDamage) {
    savePoints(1);
    store.reset();
    {
        const FullDisk full;
        EXPECT_THAT([this] { restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("save.db")));
    }
    // The failed start must leave the file in place: with space again, the old points are there
    // instead of the default 7.
    EXPECT_EQ(restart().get(kPoints), 1);
}

TEST_F(StoreTest, AFailedCommitIsReportedOnceAndRetriedAfterARest) {
    savePoints(1);
    {
        const FullDisk full;
        store->set(kMeals, 5);
        savePoints(2);
        // Long enough for several rests to pass, yet the console may get only one line for the
        // whole failure.
        idleForFrames(200);
        savePoints(3);
    }
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(store->get(kPoints), 3);

    // The save of 3 tried at once and failed, so a rest runs from there: after 30 idle frames the
    // store still waits, and by 60 it has retried and written everything pending.
    idleForFrames(30);
    EXPECT_TRUE(store->failing());
    EXPECT_EQ(onDisk(), "points=1");
    idleForFrames(30);
    EXPECT_FALSE(store->failing());
    EXPECT_EQ(onDisk(), "meals=5 points=3");
}

TEST_F(StoreTest, AScriptThatReadsNeverStopsACommitAndOneThatWritesOnlyDelaysIt) {
    SQLite::Database outside = script();
    // The open transaction keeps a read snapshot, which in write-ahead logging does not block a
    // writer.
    outside.exec("BEGIN; SELECT * FROM kv");
    savePoints(1);
    EXPECT_FALSE(store->failing());

    outside.exec("COMMIT; BEGIN IMMEDIATE");
    savePoints(2);
    EXPECT_TRUE(store->failing());
    outside.exec("COMMIT");
    // A new save tries again at once instead of waiting out the rest.
    savePoints(2);
    EXPECT_EQ(onDisk(), "points=2");
}

TEST_F(StoreTest, AKillAtAnyInstantLeavesTheEndOfSomeFrame) {
    // Long enough for a commit to span several pages, and for the log to be folded in now and then.
    const auto nameAt = [](int frame) { return std::string(30'000, static_cast<char>('a' + frame % 26)); };
    // A fixed seed, so that the pauses before each kill are the same from run to run.
    std::mt19937 dice(1);
    int lastFrame = 0;
    store.reset();
    for (int round = 0; round < 25; ++round) {
        {
            const Victim game([&](auto ready) {
                restart();
                for (int frame = lastFrame + 1;; ++frame) {
                    // All three values encode the same frame, and only savePoints() commits. A
                    // file that mixed two frames would break the match checked below; frame 27,
                    // for example, needs 27, -27 and a name of b's.
                    store->save(kMeals, frame);
                    store->save(kName, nameAt(frame));
                    savePoints(-frame);
                    // Signalled after the first commit of the round, so each survivor must be at
                    // least one frame further than the last.
                    if (frame == lastFrame + 1)
                        ready();
                }
            });
            std::this_thread::sleep_for(std::chrono::microseconds(dice() % 20'000));
        }
        const Store survivor(file);
        ASSERT_GT(survivor.get(kMeals), lastFrame);
        lastFrame = survivor.get(kMeals);
        ASSERT_EQ(survivor.get(kPoints), -lastFrame);
        ASSERT_TRUE(survivor.get(kName) == nameAt(lastFrame));
    }
}

} // namespace
} // namespace morqi
