/*
 * Runs the real game against fake devices and a simulated clock, and drives it with mouse and key
 * events sent to its window. Time moves only when a method passes it, in frames of a sixtieth of a
 * second or as one long absence. Input goes through the window rather than straight to a control,
 * so whatever lies on top gets it, as it would for a player. The game and the store on the data
 * folder are opened and closed together, while the fakes, the log and the list of problems outlive
 * them.
 */
#include "harness/Playthrough.h"

#include "app/Game.h"
#include "engine/view/Items.h"
#include "platform/Log.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace morqi {
namespace {

/// Long enough for a page to slide in.
constexpr Seconds kLongestEntrance = 500ms;
/// The start-up and a catch-up each spread their work over a few frames.
constexpr int kSettlingFrames = 15;

/// Those of the newest playthrough, since Qt has one message handler for the whole process.
std::vector<std::vector<std::string>*> warningLists;

// Warnings and worse go to the newest playthrough's list, except for those about the machine or
// the web engine's start. A fatal message is printed as well, because Qt aborts once the handler
// returns and the list would never be read. Debug messages are only printed, and info messages are
// dropped.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isAboutTheMachine =
        message.contains("XDG_RUNTIME_DIR") || message.contains("This plugin does not");
    const bool isTheWebEngineStarting =
        message.startsWith("QWebEngine") || message.startsWith("No suitable graphics backend");
    if (type != QtDebugMsg && type != QtInfoMsg && !isAboutTheMachine && !isTheWebEngineStarting &&
        !warningLists.empty())
        warningLists.back()->push_back(message.toStdString());
    if (type == QtFatalMsg || type == QtDebugMsg)
        std::fputs(qPrintable(message + '\n'), stderr);
}

// The point lies at half the item's height. On an item 200 wide, a share of 0.25 is 50 from its
// left edge, before the mapping to the scene.
QPoint pointOn(const QQuickItem& item, double share = 0.5) {
    return item.mapToScene({item.width() * share, item.height() / 2}).toPoint();
}

/// Keeps Qt from rendering a window that was shown only to receive keys.
class NoRendering : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        // True stops the event here. Keys, mouse and focus events return false and reach the
        // window as usual.
        return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
    }
};

} // namespace

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    view::Stage::chooseRenderer();
    // QGuiApplication keeps references to the count and the arguments, so they must live as long
    // as it does, hence the statics. The second array element stays null, as the end of an argv
    // must.
    static int argumentCount = 1;
    static std::string name = "morqi";
    static std::array<char*, 2> arguments{name.data()};
    // Never deleted: Qt's own statics do not survive an application object that ends after main.
    new QGuiApplication(argumentCount, arguments.data());
}

Playthrough::Playthrough() {
    qInstallMessageHandler(onQtMessage);
    // Registered before the application is made, so that warnings from its creation are kept too.
    warningLists.push_back(&problems);
    ensureApplication();
    console::redirect([this](console::Level, std::string_view line) { log.emplace_back(line); });
    // Unless a test says otherwise there is no news, and so the news button stays.
    http.answer(kNoticeFile, R"({"ver":0,"okimono_ver":0})");
}

Playthrough::~Playthrough() {
    // Closing comes first, while the list is still registered, so that warnings from the game's
    // shutdown have somewhere to go. Afterwards nothing may point to this object any more: neither
    // the console's lambda nor the list of lists.
    close();
    console::redirect({});
    std::erase(warningLists, &problems);
}

void Playthrough::start(const Save& save) {
    prepare(save);
    open();
    settle();
}

void Playthrough::prepare(const Save& save) {
    // The store has to be closed before its file is deleted. The next call of store() then makes a
    // new one in the emptied folder.
    close();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove_all(entry);
    save.writeTo(store(), clock.now());
    // A save without a uuid gets neither of these files.
    if (!saved(key::uuid).empty()) {
        files.replace("generations.json", "");
        files.replace("badges.json",
                      R"({"AchieveRecord":[{"Flg":1,"GetAt":"2026-06-01 09:00:00","DirectionFlg":1}]})");
    }
}

void Playthrough::open() {
    close();
    game = std::make_unique<Game>(
        Platform{store(), clock, dice, files, device, audio, http, webViews, notifications, share, settings});
    // Subscribed between construction and loading, so that failures while the scene loads are
    // noted as well.
    failures =
        engine().failureSwallowed.subscribe([this](const std::string& line) { problems.push_back(line); });
    engine().loadScene();
}

void Playthrough::close() {
    // The game goes before the store that it was built on.
    game.reset();
    openStore.reset();
}

void Playthrough::leaveFor(Seconds absence) {
    close();
    clock.pass(absence);
    open();
    settle();
}

void Playthrough::minimiseFor(Seconds absence) {
    // Focus is lost before the pause and comes back after it. The clock moves in between, so the
    // game finds the new time when it resumes.
    device.focusChanged.raise(false);
    device.pauseChanged.raise(true);
    clock.pass(absence);
    device.pauseChanged.raise(false);
    device.focusChanged.raise(true);
    // The engine is stepped directly, as one long frame. Playthrough::step would pass the clock a
    // second time.
    engine().step(absence);
    settle();
}

void Playthrough::allowDebugging() {
    settings.debugMode = true;
    settings.debugAccounts = {""};
}

void Playthrough::settle() {
    frames(kSettlingFrames);
}

void Playthrough::step(Seconds elapsed) {
    // The clock and the network move before the engine, so that the frame already runs at the new
    // time.
    clock.pass(elapsed);
    http.pass(elapsed);
    engine().step(elapsed);
    // No rule waits for ambient motion, so it may move on in long strides.
    if ((unanimated += elapsed) >= 250ms)
        catchUpAnimations();
}

void Playthrough::catchUpAnimations(Seconds extra) {
    // No event loop runs in a test, so queued events are handled here. processEvents leaves out
    // objects given to deleteLater in that case, which is why the next line sends those deletions
    // explicitly.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pending time is set to zero as it is used, so that no stretch is animated twice. With
    // 100 ms pending and 500 ms extra, the stage moves on by 600 ms.
    stage().animate(std::exchange(unanimated, {}) + extra);
}

void Playthrough::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        step(kFrame);
}

void Playthrough::wait(Seconds span) {
    // Rounded, because a second divided by the inexact frame length may come out just under 60 and
    // would be cut to 59. A span of 10 ms is 0.6 frames and runs one; 5 ms runs none.
    frames(static_cast<int>(std::lround(span / kFrame)));
}

Seconds Playthrough::waitUntil(const std::function<bool()>& done, Seconds limit) {
    Seconds waited{};
    // The condition is checked before the first frame, so one that already holds returns zero and
    // lets no time pass. The limit counts simulated time, not real time.
    for (; !done(); waited += kFrame) {
        if (waited > limit)
            throw std::runtime_error("still waiting after " + std::to_string(limit.count()) + " s");
        step(kFrame);
    }
    return waited;
}

void Playthrough::readyForInput() {
    // Only the animations get this extra time. The clock and the engine stand still, so getting
    // ready for input does not age the game.
    catchUpAnimations(kLongestEntrance);
    // Rows and grids lay themselves out just before rendering, which a test seldom does.
    view::forEachItem(scene().root(), [](QQuickItem& item) {
        if (item.isVisible())
            item.ensurePolished();
    });
}

void Playthrough::tap(std::string_view control) {
    // Checked apart from the click only to tell a hidden control from a covered one in the
    // message.
    if (!shown(control))
        throw std::runtime_error("cannot tap " + std::string(control) + ": it is hidden");
    if (!tryTap(control))
        throw std::runtime_error("cannot tap " + std::string(control) + ": it is covered or dimmed");
}

bool Playthrough::tryTap(std::string_view control) {
    const bool reached = click(object(control));
    // The frame runs even when the click missed.
    frames(1);
    return reached;
}

void Playthrough::tapDebug(const std::string& section, const std::string& label, std::optional<int> number) {
    if (number)
        InputField(scene(), "debugNumber").setText(std::to_string(*number));
    // The clicks open the panel, choose the section, press the key and close the panel again. The
    // first one that misses ends the chain, and no frame runs between them.
    if (!click(object("debugButton")) || !click(object("debugTab:" + section)) ||
        !click(object("debugPage:" + section).child("debugKey:" + label)) || !click(object("debugButton")))
        throw std::runtime_error("cannot tap " + label + " on the debug panel");
    frames(1);
}

void Playthrough::watchFilm() {
    if (!shown("cinema"))
        throw std::runtime_error("no film is playing");
    waitUntil([this] { return !shown("cinema"); });
    frames(1);
}

bool Playthrough::click(const SceneObject& control) {
    readyForInput();
    const QQuickItem& item = Button(control).item();
    // The spy must exist before the click, since the signal comes while the click is being
    // delivered. If another item lies on top, that one takes the click, the spy stays empty and
    // the result is false.
    const QSignalSpy taps(&item, SIGNAL(tapped()));
    QTest::mouseClick(&stage().window(), Qt::LeftButton, {}, pointOn(item));
    return !taps.isEmpty();
}

void Playthrough::drag(std::string_view slider, double share) {
    readyForInput();
    const QQuickItem& item = Slider(scene(), slider).item();
    // The press lands in the middle of the item. On one 200 wide, a share of 0.25 then drags from
    // 100 to 50.
    QTest::mousePress(&stage().window(), Qt::LeftButton, {}, pointOn(item));
    QTest::mouseMove(&stage().window(), pointOn(item, share));
    QTest::mouseRelease(&stage().window(), Qt::LeftButton, {}, pointOn(item, share));
    frames(1);
}

void Playthrough::takeKeyboard() {
    QWindow& window = stage().window();
    // Done once per window, which stays shown afterwards. The filter goes in before show(), or the
    // first expose event would slip past it. The window owns the filter.
    if (!window.isVisible()) {
        window.installEventFilter(new NoRendering(&window));
        window.show();
        window.requestActivate();
    }
    readyForInput();
}

void Playthrough::type(std::string_view text) {
    takeKeyboard();
    // Select all and delete, so that the new text replaces the old instead of joining it.
    QTest::keyClick(&stage().window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&stage().window(), Qt::Key_Backspace);
    // As an input method delivers it.
    QInputMethodEvent typing;
    // The length is passed because a string_view need not end in a null. One commit delivers the
    // whole text, including characters that have no key of their own.
    typing.setCommitString(QString::fromUtf8(text.data(), std::ssize(text)));
    QCoreApplication::sendEvent(stage().window().focusObject(), &typing);
    frames(1);
}

void Playthrough::typeInto(std::string_view field, std::string_view text) {
    takeKeyboard();
    const InputField input(object(field));
    QTest::mouseClick(&stage().window(), Qt::LeftButton, {}, pointOn(input.item()));
    // The focus may sit on an item inside the field, hence the test for an ancestor. Without it, a
    // click that missed would send the text to whichever field had the keyboard before.
    if (!input.item().isAncestorOf(stage().window().activeFocusItem()))
        throw std::runtime_error("cannot type into " + std::string(field) + ": it is hidden or covered");
    type(text);
}

void Playthrough::pressEnter() {
    takeKeyboard();
    QTest::keyClick(&stage().window(), Qt::Key_Return);
    frames(1);
}

void Playthrough::pressEscape() {
    takeKeyboard();
    QTest::keyClick(&stage().window(), Qt::Key_Escape);
    frames(1);
}

bool Playthrough::shown(std::string_view name) const {
    // Qt's isVisible takes the parents into account, but not opacity or what lies on top, so a
    // covered item still counts as shown.
    return object(name).item().isVisible();
}

QRectF Playthrough::onCanvas(const SceneObject& thing) const {
    const QQuickItem& item = thing.item();
    // For a rotated item this is the box around it.
    return item.mapRectToItem(&scene().root(), {0, 0, item.width(), item.height()});
}

SceneObject Playthrough::object(std::string_view name) const {
    // What the scene knows; then what came since, such as a list's lines or a debug key; and only then what
    // waits to be built, which asking for builds.
    if (scene().builtItem(name))
        return {scene(), name};
    if (QQuickItem* since = view::findItem(scene().root(), QString::fromUtf8(name.data(), std::ssize(name))))
        return {scene(), *since};
    return {scene(), scene().item(name)};
}

float Playthrough::parameter(std::string_view model, std::string_view id) const {
    return Model(scene(), model).parameter(id).value();
}

QImage Playthrough::screenshot() {
    // Brings the picture up to date with the frames already run, as animations may lag by up to
    // 250 ms.
    catchUpAnimations();
    return stage().screenshot();
}

Engine& Playthrough::engine() const {
    if (!game)
        throw std::runtime_error("the game is not open");
    return game->engine;
}

view::Stage& Playthrough::stage() const {
    // Called only for its check, which throws while the game is closed.
    engine();
    return game->stage;
}

Store& Playthrough::store() const {
    // Opened on first use and then shared by the game and the test until close(). The member is
    // mutable so that const getters can do this.
    if (!openStore)
        openStore = std::make_unique<Store>(folder.path() / "save.db");
    return *openStore;
}

} // namespace morqi
