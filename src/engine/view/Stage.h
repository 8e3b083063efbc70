#pragma once
// The window, and the canvas in it on which a scene is played.

#include "platform/Clock.h"
#include "platform/Texts.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <future>
#include <span>

namespace morqi::view {

class Stage {
public:
    static constexpr QSize kCanvas{1080, 1920};

    /// Call before the application object is made.
    static void chooseRenderer();

    /// Made as soon as the application object is. Given a scene, it starts loading the scene's QML on Qt's
    /// loader thread before the window is made, so that building it waits less, and makes the native window.
    explicit Stage(const QUrl& scene = {});
    /// A stage that speaks at once, for tools and tests that start no earlier.
    Stage(const Texts& texts, Language language, const std::string& font) : Stage() {
        speak(texts, language, font);
    }
    ~Stage();

    /// The texts and the font that the scene is set in. Call it once, before `build`.
    void speak(const Texts& texts, Language language, const std::string& font);

    QQuickWindow& window() { return view; }
    QQmlEngine& qml() { return engine; }
    /// Scaled to fit the window, and centred in it.
    QQuickItem& canvas() { return *view.contentItem()->childItems().front(); }

    /// A value that a named object of the scene takes as it is built, before any binding reads it. Its
    /// property must be one that the QML gives a fixed value or none: a binding would overwrite it.
    struct FirstValue {
        QString objectName;
        const char* property;
        QVariant value;
    };

    /// Builds a QML file on the canvas, which takes its size. Throws with the errors when it does not load,
    /// or when a first value has no object or property to take it or does not hold once the scene is built.
    std::unique_ptr<QQuickItem> build(const QUrl& file, std::span<const FirstValue> firstValues = {});

    /// Starts drawing, on other threads, the pictures that the next frame shows and that are not drawn yet,
    /// so that they are drawn while the rest of the frame is made ready.
    void drawAhead();

    /// Moves ambient motion and QML animations on. They follow this clock alone, so they stop with the
    /// frames and run the same in a test as in the window. What the scene put off until a frame had shown it
    /// is built, and what the frame's rules have shown is drawn ahead if the window shows frames.
    void animate(Seconds elapsed);

    /// Renders the window as it is now.
    QImage screenshot();

private:
    class AnimationClock;

    QQmlComponent* loadAhead(const QUrl& scene);
    void fitCanvas();

    /// The font database is filled on another thread while the stage is made and the scene loads: it is
    /// slow, it needs nothing else, and the first frame needs it.
    std::future<void> fontsFound;
    std::unique_ptr<AnimationClock> animationClock;
    QQmlEngine engine;
    /// The scene that the stage was made for, loading ahead.
    QQmlComponent* loadingAhead;
    QQuickWindow view;
    QHash<QUrl, QQmlComponent*> compiled;
    Seconds sinceSharpening{};
    bool drawnSinceBuilt = false;
};

} // namespace morqi::view
