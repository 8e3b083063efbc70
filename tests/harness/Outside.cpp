/*
 * Waits for things that happen outside the game's own time, such as pages and pictures loading.
 * All of it goes through `waitUntil`, which lets real time and game frames pass in turns.
 * `runInPage` uses it too, so asking the page something can also play the game on.
 */
#include "harness/Outside.h"

#include "engine/view/Stage.h"

#include <QDeadlineTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

namespace morqi::outside {

void waitUntil(Playthrough& game, const std::function<bool()>& done) {
    for (const QDeadlineTimer limit(1min); !done(); game.frames(1)) {
        if (limit.hasExpired())
            throw std::runtime_error("still waiting after a minute");
        QTest::qWait(15);
    }
}

void wait(Playthrough& game, int frames) {
    // With 2 the check sees 2, 1 and 0, so two frames are played.
    waitUntil(game, [&frames] { return frames-- == 0; });
}

void waitForPage(Playthrough& game) {
    game.frames(1);
    waitUntil(game, [&game] { return game.shown("NewsPanel") && !game.shown("newsLoading"); });
}

void waitForPaint(Playthrough& game) {
    // The engine paints in a process of its own, and only for a window that is shown.
    game.stage().window().show();
    waitForPage(game);
    // The inner callback comes a frame after the outer one, by which time the page has been
    // through a paint.
    runInPage(game, "requestAnimationFrame(() => requestAnimationFrame(() => window.painted = 1))");
    waitUntil(game, [&game] { return runInPage(game, "window.painted") == "1"; });
    wait(game, 20);
}

void waitForPhoto(Playthrough& game, std::string_view name) {
    waitUntil(game, [&] { return !game.object(name).item().property("loading").toBool(); });
}

std::string runInPage(Playthrough& game, const std::string& script) {
    QQuickItem& view = game.object("webEngineView").item();
    QQmlEngine& qml = *qmlEngine(&view);
    // `newQObject` would otherwise let the script engine own, and later delete, a view without a
    // parent.
    QQmlEngine::setObjectOwnership(&view, QQmlEngine::CppOwnership);
    const QJSValue answer = qml.newObject();
    // `String` turns even undefined into text, so the awaited property appears whatever value the
    // script gives.
    qml.evaluate("(view, script, answer) => view.runJavaScript(script, value => answer.text = String(value))")
        .call({qml.newQObject(&view), QString::fromStdString(script), answer});
    waitUntil(game, [&answer] { return answer.hasProperty("text"); });
    return answer.property("text").toString().toStdString();
}

} // namespace morqi::outside
