#pragma once
// The real game, offscreen on a temporary data folder, with a player's verbs to drive it.

#include "engine/Component.h"
#include "engine/Engine.h"
#include "harness/FakeHttp.h"
#include "harness/FakeWebViews.h"
#include "harness/Fakes.h"
#include "harness/Save.h"
#include "harness/TempFolder.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <QRectF>

class QImage;

namespace morqi {

class Game;
namespace view {
class Stage;
}

/// Makes the offscreen application object, unless there is one.
void ensureApplication();

/// A verb that a player could not carry out throws: a tap on something hidden or covered, for instance.
class Playthrough {
public:
    static constexpr Seconds kFrame{1.0 / 60};
    static constexpr auto kNoticeFile = "/morqi_app/notice/json/notice.json";

    Playthrough();
    virtual ~Playthrough();

    // Opening and closing the game.
    /// Starts from these keys alone, in an emptied data folder, and lets the start-up settle.
    void start(const Save& save);
    /// Writes those keys and files without opening the game.
    void prepare(const Save& save);
    /// Opens the game on the data folder as it is. No frame has run yet.
    void open();
    /// As abrupt as a kill: what the last frame did not commit is lost.
    void close();
    /// Closes the game, lets the time pass, opens it again and lets the catch-up settle.
    void leaveFor(Seconds absence);
    void restart() { leaveFor({}); }
    /// The same without closing: no frame runs meanwhile.
    void minimiseFor(Seconds absence);
    /// Switches the debug mode on for the games opened from now on.
    void allowDebugging();

    // Letting time pass.
    void frames(int count);
    void wait(Seconds span);
    /// Returns how long it took.
    Seconds waitUntil(const std::function<bool()>& done, Seconds limit = 60s);

    // The mouse and the keyboard. Each first lets a page finish sliding in, and is followed by one frame.
    void tap(std::string_view control);
    /// Clicks where the control is, and tells whether that reached it.
    bool tryTap(std::string_view control);
    /// Opens the debug panel, taps one of its buttons and closes it again.
    void tapDebug(const std::string& section, const std::string& label, std::optional<int> number = {});
    /// Sits through the film that a tap on a reward button has started, until its reward is handed out.
    void watchFilm();
    /// Drags a slider's knob to a share of its length.
    void drag(std::string_view slider, double share);
    /// Replaces the text of the field that has the keyboard.
    void type(std::string_view text);
    /// Clicks into a field and types there.
    void typeInto(std::string_view field, std::string_view text);
    void pressEnter();
    void pressEscape();

    // Looking.
    /// Whether the object and all its parents are shown.
    bool shown(std::string_view name) const;
    std::string text(std::string_view name) const { return Text(object(name)).text(); }
    std::string art(std::string_view name) const { return Image(object(name)).sprite(); }
    float parameter(std::string_view model, std::string_view id) const;
    /// Also finds what was built after the scene was loaded.
    SceneObject object(std::string_view name) const;
    /// Where the object is drawn, in pixels of the canvas, y down.
    QRectF onCanvas(const SceneObject& thing) const;
    QRectF onCanvas(std::string_view name) const { return onCanvas(object(name)); }
    template <class T>
    T saved(Key<T> key) const {
        return store().get(key);
    }
    QImage screenshot();

    // Behind the scenes.
    template <class T>
    T& component() const {
        return scene().get<T>();
    }
    Engine& engine() const;
    Scene& scene() const { return engine().scene(); }
    view::Stage& stage() const;
    /// The running game's store, or the file's content while the game is closed.
    Store& store() const;

    /// Every failure that a guard or the engine swallowed, and every warning from Qt, since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(problems, {}); }

    TempFolder folder;
    Files files{folder.path()};
    FakeClock clock;
    LoadedDice dice;
    FakeDevice device;
    FakeAudio audio;
    FakeHttp http;
    FakeWebViews webViews;
    FakeNotifications notifications;
    FakeShare share;
    Settings settings;
    std::vector<std::string> log; ///< the console

private:
    void settle();
    void step(Seconds elapsed);
    void catchUpAnimations(Seconds extra = {});
    void readyForInput();
    bool click(const SceneObject& control);
    void takeKeyboard();

    mutable std::unique_ptr<Store> openStore;
    std::unique_ptr<Game> game;
    Subscription failures;
    std::vector<std::string> problems;
    Seconds unanimated{};
};

} // namespace morqi
