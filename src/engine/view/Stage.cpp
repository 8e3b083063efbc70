#include "engine/view/Stage.h"

#include "engine/view/Beat.h"
#include "engine/view/Drawings.h"
#include "engine/view/LazyItem.h"
#include "engine/view/LazyText.h"
#include "engine/view/Picture.h"
#include "engine/view/Rig.h"
#include "engine/view/Words.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QQmlComponent>
#include <QThreadPool>
#include <QVariantAnimation>
#include <QtGui/private/qfont_p.h>

#include <algorithm>
#include <optional>

namespace morqi::view {
namespace {

constexpr const char* kModule = "MorQi";
constexpr Seconds kSharpeningInterval{0.1};
constexpr QColor kLetterbox{0x19, 0x1d, 0x3d};
constexpr int kPainters = 6;

bool registerTypes() {
    qmlRegisterType<Node>(kModule, 1, 0, "Node");
    qmlRegisterType<Picture>(kModule, 1, 0, "Picture");
    qmlRegisterType<LazyItem>(kModule, 1, 0, "LazyItem");
    qmlRegisterType<LazyText>(kModule, 1, 0, "LazyText");
    qmlRegisterRevision<QQuickText, 6>(kModule, 1, 0); // lets it inherit the padding
    qmlRegisterType<Wave>(kModule, 1, 0, "Wave");
    qmlRegisterType<Beat>(kModule, 1, 0, "Beat");
    qmlRegisterType<Rig>(kModule, 1, 0, "Rig");
    qmlRegisterType<Param>(kModule, 1, 0, "Param");
    qmlRegisterSingletonType<Words>(
        kModule, 1, 0, "Words", [](QQmlEngine* engine, QJSEngine*) { return engine->findChild<Words*>(); });
    qmlRegisterSingletonType<TableReader>(kModule, 1, 0, "Tables",
                                          [](QQmlEngine*, QJSEngine*) { return new TableReader; });
    qmlRegisterSingletonType<Drawings>(kModule, 1, 0, "Drawings",
                                       [](QQmlEngine*, QJSEngine*) { return new Drawings; });
    return true;
}

bool hasGraphicsCard() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

} // namespace

class Stage::AnimationClock : public QAnimationDriver {
public:
    AnimationClock() {
        install();
        // While nothing but pauses run, Qt goes back to the wall clock. This keeps something running.
        idle.setStartValue(0);
        idle.setEndValue(0);
        idle.setLoopCount(-1);
        idle.start();
    }
    ~AnimationClock() override {
        idle.stop();
        uninstall();
    }

    void moveOn(Seconds elapsed) {
        time += elapsed;
        advance();
    }

    qint64 elapsed() const override { return std::chrono::round<std::chrono::milliseconds>(time).count(); }

protected:
    void start() override {
        time = {};
        QAnimationDriver::start();
    }

private:
    QVariantAnimation idle;
    Seconds time{};
};

void Stage::chooseRenderer() {
    // One thread: frames are paced by the game, and pictures are rasterised where the scene lives.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Emulated OpenGL costs four times the processor that the software renderer does.
    const QByteArray chosen = qgetenv("QT_QUICK_BACKEND");
    if (chosen.isEmpty() ? !hasGraphicsCard() || qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")
                         : chosen == "software")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // with the web view, once it loads

    QSurfaceFormat format;
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
}

Stage::Stage(const QUrl& scene)
    : fontsFound(std::async(std::launch::async, [] { QFontDatabase::families(); })),
      animationClock(std::make_unique<AnimationClock>()), loadingAhead(loadAhead(scene)) {
    // Pictures are drawn on Qt's pool, and on a few of its threads rather than on every core: more draw the
    // start no sooner.
    QThreadPool& painters = *QThreadPool::globalInstance();
    painters.setMaxThreadCount(std::min(painters.maxThreadCount(), kPainters));

    auto* canvas = new QQuickItem(view.contentItem());
    canvas->setSize(kCanvas);
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    view.setColor(kLetterbox);
    QObject::connect(&view, &QQuickWindow::afterRendering, canvas, [this] { drawnSinceBuilt = true; });
    QObject::connect(&view, &QWindow::widthChanged, canvas, [this] { fitCanvas(); });
    QObject::connect(&view, &QWindow::heightChanged, canvas, [this] { fitCanvas(); });
    view.resize(kCanvas / 2);
    fitCanvas();
    if (loadingAhead)
        view.create();
}

QQmlComponent* Stage::loadAhead(const QUrl& scene) {
    [[maybe_unused]] static const bool registered = registerTypes();
    engine.addImportPath("qrc:/");
    return scene.isEmpty() ? nullptr
                           : new QQmlComponent(&engine, scene, QQmlComponent::Asynchronous, &engine);
}

Stage::~Stage() {
    // Pictures that were rasterised ahead may still be drawing on Qt's pool, which outlives the application
    // whose images and fonts they use.
    QThreadPool::globalInstance()->waitForDone();
}

void Stage::fitCanvas() {
    const QSizeF fitted = canvas().size().scaled(view.size(), Qt::KeepAspectRatio);
    const QSize margins = ((view.size() - fitted) / 2).toSize();
    view.contentItem()->setSize(view.size());
    canvas().setScale(fitted.width() / canvas().width());
    canvas().setPosition(QPointF(margins.width(), margins.height()));
    canvas().setClip(!margins.isNull());
}

void Stage::speak(const Texts& texts, Language language, const std::string& font) {
    Q_ASSERT(!engine.findChild<Words*>());
    // The languages' fonts share their Latin face, and Qt keeps the first that it made of that face for a
    // script, with the fallbacks that it was made with. A game speaks one language, but the tests and the
    // tour speak each in turn, and the Chinese of one would be set in the letters of the one before.
    static std::optional<Language> spokenBefore;
    if (spokenBefore && *spokenBefore != language)
        QFontCache::instance()->clear();
    spokenBefore = language;
    (new Words(texts, language, QString::fromStdString(font)))->setParent(&engine);
    // The font's first use is slow, and the first frame needs it anyway.
    fontsFound.wait();
    QFontMetrics(QFont(QString::fromStdString(font))).height();
}

std::unique_ptr<QQuickItem> Stage::build(const QUrl& file, std::span<const FirstValue> firstValues) {
    QQmlComponent*& component = compiled[file];
    if (!component)
        component = new QQmlComponent(&engine, file, &engine);

    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component->beginCreate(engine.rootContext())));
    if (!root)
        throw std::runtime_error(file.toString().toStdString() +
                                 " does not load: " + component->errorString().trimmed().toStdString());
    root->setParentItem(&canvas());
    // Between the two steps of the build the objects exist, and none of their bindings has been worked out.
    std::vector<std::pair<QObject*, const FirstValue*>> given;
    std::string refused;
    for (const FirstValue& first : firstValues) {
        QObject* object = root->findChild<QObject*>(first.objectName);
        if (object && object->setProperty(first.property, first.value))
            given.emplace_back(object, &first);
        else
            refused += " " + first.objectName.toStdString() + "." + first.property;
    }
    component->completeCreate();
    for (const auto& [object, first] : given)
        if (object->property(first->property) != first->value)
            refused += " " + first->objectName.toStdString() + "." + first->property + " (bound)";
    if (!refused.empty())
        throw std::runtime_error(file.toString().toStdString() + " takes no first value for" + refused);
    drawnSinceBuilt = false;
    canvas().setSize(root->size().isEmpty() ? QSizeF(kCanvas) : root->size());
    fitCanvas();
    drawAhead();
    return root;
}

void Stage::drawAhead() {
    Picture::rasteriseAhead(view);
}

void Stage::animate(Seconds elapsed) {
    animationClock->moveOn(elapsed);
    Beat::advanceAll(elapsed.count());
    sinceSharpening += elapsed;
    if (sinceSharpening >= kSharpeningInterval) {
        sinceSharpening = {};
        Picture::sharpenAll();
    }
    // What the scene put off is built once the window has shown it without: at once if nothing is shown.
    if (drawnSinceBuilt || !view.isExposed())
        LazyItem::buildPutOff(view);
    // Without frames, what is drawn ahead would wait for none.
    if (view.isExposed())
        drawAhead();
}

QImage Stage::screenshot() {
    QCoreApplication::processEvents();
    // Twice, so that every picture counts as having come to rest.
    Picture::sharpenAll();
    Picture::sharpenAll();
    return view.grabWindow();
}

} // namespace morqi::view
