/*
 * Exercises the data folder's lock and refusals, the replacing and reading of files, and the
 * loading of settings, against real files in a temporary folder. One fixture supplies the folder,
 * a file store rooted in it and the environment; the settings fixture extends it and writes a
 * settings file before loading. Tests that need a mishap create an object for it in an inner
 * block, so that leaving the block ends the mishap before the results are checked.
 */
#include "platform/DataFolder.h"

#include "Environment.h"
#include "Mishaps.h"
#include "harness/TempFolder.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <gmock/gmock.h>

namespace morqi {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Matches a std::runtime_error whose message contains the words and has no line break, so a
// refusal fits on one console line.
auto refusesWithOneLine(const std::string& words) {
    return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(words), Not(HasSubstr("\n"))));
}

class DataFolderTest : public testing::Test {
protected:
    TempFolder folder;
    Files files{folder.path()};
    Environment environment;
};

TEST_F(DataFolderTest, ASecondGameIsRefusedUntilTheFirstIsGone) {
    const fs::path path = folder.path() / "not/yet/there";
    {
        // The child holds the folder and sleeps until it is killed, so `held` is not destroyed in
        // an orderly way: the lock has to end with its process. The constructor returns after
        // ready(), when the folder is already taken.
        const Victim first([&](auto ready) {
            const DataFolder held(path);
            ready();
            ::pause();
        });
        // This spells the same folder differently, as not/yet/there/../there, so comparing path
        // texts would not be enough to refuse it.
        EXPECT_THAT([&] { DataFolder{path / "../there"}; }, refusesWithOneLine("another game"));
    }
    // The temporary DataFolder lives to the end of the statement, so the folder is found empty
    // while it is held.
    EXPECT_TRUE(fs::is_empty(DataFolder(path).path()));
}

TEST_F(DataFolderTest, APlaceThatCannotBeWrittenIsRefused) {
    files.replace("file", "text");
    // A plain file, a path below a plain file, and an existing folder that takes no new files.
    for (const fs::path& path : {folder.path() / "file", folder.path() / "file/below", fs::path("/proc")})
        EXPECT_THAT([&] { DataFolder{path}; },
                    refusesWithOneLine("cannot write to the data folder " + path.string()));
    EXPECT_EQ(files.read("file"), "text");
}

TEST_F(DataFolderTest, TheDefaultIsInTheUsersDataFolder) {
    environment.set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder::defaultPath(), "/data/morqi");
    environment.set("XDG_DATA_HOME", nullptr);
    environment.set("HOME", "/home/qi");
    EXPECT_EQ(DataFolder::defaultPath(), "/home/qi/.local/share/morqi");
}

using FilesTest = DataFolderTest;

TEST_F(FilesTest, AFileReadsBackWholeAndAnEmptyOneIsNotAbsent) {
    // The picture is 50,003 bytes and starts with zeros, so reading it as a zero-terminated text
    // would yield nothing.
    const std::string picture = std::string(50'000, '\0') + "end";
    // An absent file gives nullopt, while the empty file at the end gives an empty string. The
    // first replacement also has to create the cache folder.
    EXPECT_EQ(files.read("cache/moai.png"), std::nullopt);
    EXPECT_TRUE(files.replace("cache/moai.png", picture));
    EXPECT_TRUE(files.read("cache/moai.png") == picture);
    EXPECT_TRUE(files.replace("cache/moai.png", ""));
    EXPECT_EQ(files.read("cache/moai.png"), "");
}

TEST_F(FilesTest, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    files.replace("badges.json", "old");
    const ConsoleLines console;
    {
        // The limit is 16 bytes, so the 100 new ones cannot all be written.
        const FullDisk full;
        EXPECT_FALSE(files.replace("badges.json", std::string(100, 'n')));
    }
    EXPECT_EQ(files.read("badges.json"), "old");
    // One entry means that no half-written file stays beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("badges.json")));
}

class SettingsTest : public DataFolderTest {
protected:
    // Clears whatever the machine running the tests has set, which would otherwise override the
    // values under test.
    SettingsTest() {
        for (const char* name : {"MORQI_SERVICE_HOST", "MORQI_TOKEN", "MORQI_SECRET_KEY"})
            environment.set(name, nullptr);
    }

    Settings load(std::string_view text) {
        files.replace("settings.json", text);
        return Settings::load(folder.path());
    }
};

TEST_F(SettingsTest, WhatTheFileLeavesOutKeepsItsDefault) {
    // The unknown key "note" is accepted, and the addresses keep the order of the file rather than
    // being sorted.
    const Settings settings = load(R"({"webHost": "https://web", "links": {"goods": "https://goods"},
        "probeAddresses": ["https://b", "https://a"], "debugMode": true, "debugAccounts": ["key"], "note": 1})");
    EXPECT_EQ(settings.webHost, "https://web");
    EXPECT_EQ(settings.links.goods, "https://goods");
    EXPECT_THAT(settings.probeAddresses, ElementsAre("https://b", "https://a"));
    EXPECT_THAT(settings.debugAccounts, ElementsAre("key"));
    EXPECT_TRUE(settings.debugMode);
    EXPECT_FALSE(settings.easyMode);
    // The joined text is empty just when both parts are.
    EXPECT_EQ(settings.serviceHost + settings.links.shop, "");
}

TEST_F(SettingsTest, TheEnvironmentOverridesWithOrWithoutAFile) {
    environment.set("MORQI_SERVICE_HOST", "https://mine");
    // An empty variable does not override: the token below stays "filed".
    environment.set("MORQI_TOKEN", "");
    environment.set("MORQI_SECRET_KEY", "my key");
    EXPECT_EQ(Settings::load(folder.path() / "absent").serviceHost, "https://mine");

    const Settings settings =
        load(R"({"serviceHost": "https://filed", "token": "filed", "secretKey": "filed"})");
    EXPECT_EQ(settings.serviceHost, "https://mine");
    EXPECT_EQ(settings.token, "filed");
    EXPECT_EQ(settings.secretKey, "my key");
}

TEST_F(SettingsTest, AMalformedFileIsRefusedWithWhereAndWhy) {
    const std::pair<const char*, std::string> cases[] = {
        {"", "line 1 is not valid JSON"},
        {"{\n\"token\": \"secret\n}", "line 2 is not valid JSON"},
        {"[]", "it must hold a JSON object"},
        {R"({"token": 5})", R"("token" must be a text)"},
        {R"({"webHost": null})", R"("webHost" must be a text)"},
        {R"({"debugMode": 1})", R"("debugMode" must be true or false)"},
        {R"({"debugAccounts": ["a", 1]})", R"("debugAccounts" must be a list of texts)"},
        {R"({"probeAddresses": "https://a"})", R"("probeAddresses" must be a list of texts)"},
        {R"({"links": []})", R"("links" must be an object)"},
        {R"({"links": {"shop": true}})", R"("shop" must be a text)"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { load(row.first); }, refusesWithOneLine("settings.json: " + row.second));

    // Something that exists but cannot be read as a file is refused, unlike an absent file, which
    // leaves the defaults.
    fs::remove(folder.path() / "settings.json");
    fs::create_directory(folder.path() / "settings.json");
    EXPECT_THAT([&] { Settings::load(folder.path()); }, refusesWithOneLine("cannot be read"));
}

} // namespace
} // namespace morqi
