// The game as scripts and players meet it: a program with a command line, a data folder and an exit status.

#include "game/core/Keys.h"
#include "harness/TempFolder.h"
#include "platform/Files.h"

#include <QProcess>
#include <gmock/gmock.h>

#include <thread>

namespace morqi {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Ample for a slow machine; a wait ends as soon as its condition holds.
constexpr int kPatienceMs = 60'000;

// Runs the built program as a separate process. Each test gets two fresh folders, one in place of
// the user's own and one for the game's data, so tests share no state.
class Program : public testing::Test {
protected:
    std::unique_ptr<QProcess> launch(const QStringList& arguments) const {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Lets Qt run without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", home.path().c_str());
        environment.insert("XDG_DATA_HOME", home.path().c_str());
        // SDL writes the sound to a file instead of a device, and musicWasHeard() reads that file.
        environment.insert("SDL_AUDIODRIVER", "disk");
        environment.insert("SDL_DISKAUDIOFILE", (home.path() / "heard.raw").c_str());
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory("/");
        // Does not wait for the program. Should a test end early, the destructor of QProcess kills
        // it.
        process->start(MORQI_BIN "/morqi", arguments);
        return process;
    }
    std::unique_ptr<QProcess> play() const { return launch({"--data-dir", data.path().c_str()}); }

    static void expectRefusal(QProcess& process, const std::string& reason) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(process.waitForFinished(kPatienceMs));
        EXPECT_EQ(process.exitCode(), 1);
        const QByteArray complaint = process.readAllStandardError();
        EXPECT_THAT(complaint.toStdString(), HasSubstr(reason));
        // Exactly one line: a reason followed by a stack of warnings would fail here.
        EXPECT_EQ(complaint.count('\n'), 1) << complaint.data();
    }

    static bool eventually(const std::function<bool()>& holds) {
        // 60,000 / 50 gives 1200 tries, or about a minute of sleep. The condition is asked once
        // more at the end, so it must bear repeating.
        for (int tries = kPatienceMs / 50; tries > 0 && !holds(); --tries)
            std::this_thread::sleep_for(50ms);
        return holds();
    }
    bool musicWasHeard() const {
        // Silence is all zero bytes, so any other byte is sound. A file that cannot be read yet
        // counts as silence.
        return Files(home.path()).read("heard.raw").value_or("").find_first_not_of('\0') != std::string::npos;
    }

    TempFolder home;
    TempFolder data;
};

TEST_F(Program, PlaysItsTuneRefusesASecondGameAndQuitsCleanlyOnSigterm) {
    const auto first = play();
    // The second game may start only when the first is surely up, and its music is the proof.
    ASSERT_TRUE(eventually([&] { return musicWasHeard(); })) << first->readAllStandardError().data();
    expectRefusal(*play(), "another");

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(kPatienceMs));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    // Warnings from the QML engine name the file they come from.
    EXPECT_THAT(first->readAllStandardError().toStdString(), testing::Not(HasSubstr(".qml")));
    // A UUID as text: 32 digits and 4 hyphens. It is read only after the game has quit.
    EXPECT_EQ(Store(data.path() / "save.db").get(key::uuid).size(), 36);
}

TEST_F(Program, RefusesBadInputWithOneLineAndChangesNothing) {
    expectRefusal(*launch({"--frobnicate"}), "--frobnicate");
    expectRefusal(*launch({"--data-dir"}), "needs a folder");
    // No folder can be made under /proc, not even by root.
    expectRefusal(*launch({"--data-dir", "/proc/morqi"}), "/proc/morqi");
    Files(data.path()).replace("settings.json", "{ not json");
    expectRefusal(*play(), "settings.json");

    // Not even the sound file is there, so each refusal came before any sound was opened.
    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
    // The one entry is the settings.json written above.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
}

TEST_F(Program, TellsItsVersionAndItsOptions) {
    // Neither option needs a data folder. Only the start of the version is compared, so a later
    // 1.x passes too.
    for (const auto& [option, answer] : {std::pair{"--version", "MorQi 1."}, {"--help", "--data-dir DIR"}}) {
        const auto process = launch({option});
        ASSERT_TRUE(process->waitForFinished(kPatienceMs));
        EXPECT_EQ(process->exitCode(), 0);
        EXPECT_THAT(process->readAllStandardOutput().toStdString(), HasSubstr(answer));
    }
}

} // namespace
} // namespace morqi
