// morqi: the game, on a Linux desktop.

#include "app/FramePump.h"
#include "app/Options.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopShare.h"
#include "platform/desktop/LocalService.h"
#include "platform/desktop/QtHttp.h"
#include "platform/desktop/QtWebViews.h"
#include "platform/desktop/QuickStart.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SystemClock.h"
#include "platform/desktop/SystemRandom.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <future>
#include <iostream>
#include <optional>

namespace {

using namespace morqi;

// How long the start takes, for the benchmarks: QT_LOGGING_RULES="morqi.start.info=true".
Q_LOGGING_CATEGORY(startLog, "morqi.start", QtWarningMsg)

void requireDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display; morqi-tour writes pictures of the game without one");
}

/// Shows the window with the stage still empty and waits for that first frame, while the scene's QML goes
/// on loading on another thread: the window is on the screen at once, and the tank fills it in as soon as
/// it is built. A window manager that is slow to map the window is not waited for long. A quit signal
/// meanwhile is left for the game's own loop; it returns false if the player closed the window.
bool openWindow(QQuickWindow& window) {
    constexpr double kShareOfScreen = 0.92;
    constexpr auto kLongestWait = std::chrono::milliseconds(100);
    const QSize room = window.screen()->availableSize() * kShareOfScreen;
    if (window.height() > room.height())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
    window.setMinimumSize(view::Stage::kCanvas / 5);
    window.setTitle("MorQi");
    QEventLoop opening;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &opening, &QEventLoop::quit);
    QTimer::singleShot(kLongestWait, &opening, &QEventLoop::quit);
    window.show();
    opening.exec(QEventLoop::ExcludeSocketNotifiers);
    return window.isVisible();
}

/// The first frame that shows the tank. It is told as that frame is swapped, since a queued call may come
/// only after the next frame; the rest waits for the event loop.
void onceTheTankIsSeen(QQuickWindow& window) {
    constexpr auto kOnce = Qt::SingleShotConnection;
    window.update();
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { qCInfo(startLog, "the tank is on the screen"); },
        Qt::ConnectionType(Qt::DirectConnection | kOnce));
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window] {
            quickStart::end();
            window.setIcon(QIcon(":/assets/art/icon.svg"));
        },
        Qt::ConnectionType(Qt::QueuedConnection | kOnce));
}

/// Opens the window and builds the first scene in it; false if the player closed the window meanwhile.
bool showTheTank(Game& game) {
    if (!openWindow(game.stage.window()))
        return false;
    game.engine.loadScene();
    // What the start hooks have shown is drawn while the first frame of the tank is made ready.
    game.stage.drawAhead();
    onceTheTankIsSeen(game.stage.window());
    return true;
}

int play(const Options& options, char* programName) {
    quickStart::begin();
    QuitSignals::defer();
    Settings settings = Settings::load(options.dataFolder);
    requireDisplay();
    const DataFolder folder(options.dataFolder);
    Store store(folder.path() / "save.db");

    std::optional<LocalService> ownService;
    if (settings.serviceHost.empty())
        ownService.emplace(LocalService::installedProgram(), folder.path(), settings);
    if (settings.webHost.empty())
        settings.webHost = settings.serviceHost;

    QThread::currentThread(); // Qt takes the first thread that it meets for the main one
    auto content = std::async(std::launch::async, Game::Content::load);
    view::Stage::chooseRenderer();
    int argumentCount = 1;
    QGuiApplication application(argumentCount, &programName);
    const QuitSignals quitSignals;
    // First, so that the scene loads on Qt's thread while the rest is set up.
    std::unique_ptr<view::Stage> stage = Game::prepareStage();

    SystemClock clock;
    SystemRandom random;
    Files files(folder.path());
    DesktopDevice device(MORQI_VERSION, options.deepLink);
    QtHttp http(settings.caFile);
    DesktopShare share;
    QtWebViews webViews;
    SdlAudio audio;
    const Subscription hush =
        device.pauseChanged.subscribe([&audio](bool paused) { audio.setPaused(paused); });
    DesktopNotifications notifications(folder.path(),
                                       QGuiApplication::applicationDirPath().toStdString() + "/morqi-alerts");

    Game game({store, clock, random, files, device, audio, http, webViews, notifications, share, settings},
              content.get(), std::move(stage));
    if (!showTheTank(game))
        return EXIT_SUCCESS;
    device.watch(game.stage.window());
    const FramePump frames(game, clock, device);
    const int status = QGuiApplication::exec();

    // What the player did since the last frame ended.
    store.save();
    store.commit();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Options::parse(std::span(argv, argc).subspan(1));
        if (options.help)
            std::cout << Options::kUsage;
        else if (options.version)
            std::cout << "MorQi " MORQI_VERSION "\n";
        else
            return play(options, argv[0]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "morqi: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
