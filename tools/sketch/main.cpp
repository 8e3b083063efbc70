// morqi-sketch: renders a QML file with the scene and the assets read straight from the source tree.

#include "engine/view/Stage.h"
#include "engine/view/Words.h"
#include "platform/Assets.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <ctime>
#include <iostream>

namespace {

using namespace morqi;

constexpr Seconds kFrame{1.0 / 60};

/// Presents the working folder's scene/ as the module MorQi.
void describeModule(const QDir& importPath) {
    importPath.mkdir("MorQi");
    // The paths written below start with "scene/" and are resolved beside the qmldir, so this link
    // leads them back to the source tree.
    QFile::link(QDir::current().absoluteFilePath("scene"), importPath.filePath("MorQi/scene"));
    QFile qmldir(importPath.filePath("MorQi/qmldir"));
    qmldir.open(QIODevice::WriteOnly);
    qmldir.write("module MorQi\n");
    for (QDirIterator files("scene", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        file.open(QIODevice::ReadOnly);
        if (file.readAll().contains("pragma Singleton"))
            qmldir.write("singleton ");
        // A file scene/Lamp.qml would become "Lamp 1.0 scene/Lamp.qml".
        qmldir.write((files.fileInfo().baseName() + " 1.0 " + files.filePath() + '\n').toUtf8());
    }
}

/// The language's font, with the faces that the table makes of installed families.
std::string fontOf(int language) {
    // Read through `assets`, so the assets folder has to be chosen before this is called.
    const auto table = QJsonDocument::fromJson(QByteArray::fromStdString(assets::read("data/FontData.json")));
    for (const QJsonValue face : table["faces"].toArray()) {
        std::vector<std::string> families;
        for (const QJsonValue family : face["families"].toArray())
            families.push_back(family.toString().toStdString());
        view::composeFont(face["name"].toString().toStdString(), families);
    }
    return table["fontlist"][language].toString().toStdString();
}

// Advances in whole frames, so a span is rounded up: 0.21 seconds takes 13 frames of 1/60. A span
// of zero plays nothing.
void play(view::Stage& stage, Seconds span) {
    for (Seconds played{}; played < span; played += kFrame) {
        QCoreApplication::processEvents();
        stage.animate(kFrame);
    }
}

// Sets the frames side by side: at 540 pixels each, the third one starts at x = 1080. With a count
// of 0 the image is null, and saving it then fails.
QImage strip(view::Stage& stage, int frames, Seconds every) {
    const QSize size = stage.window().size();
    QImage image(size.width() * frames, size.height(), QImage::Format_RGB32);
    QPainter painter(&image);
    for (int frame = 0; frame < frames; ++frame) {
        // The caller has already played up to the first picture, so only the later ones wait for
        // `every`.
        play(stage, frame == 0 ? Seconds{} : every);
        painter.drawImage(frame * size.width(), 0, stage.screenshot());
    }
    return image;
}

// Measures processor time, not time on the clock, so on POSIX systems the sleeps in printCost cost
// nothing.
template <class Work>
double processorMilliseconds(Work work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void printCost(view::Stage& stage, const QUrl& file) {
    constexpr int kFrames = 180;
    const auto showFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            stage.animate(kFrame);
            QThread::msleep(6); // Qt renders a few milliseconds after it is asked to
            QCoreApplication::processEvents();
        }
    };
    std::unique_ptr<QQuickItem> root;
    const double building = processorMilliseconds([&] { root = stage.build(file); });
    stage.window().show();
    // The first two rounds are timed apart, so that work done once, at the start, does not raise
    // the average below.
    const double first = processorMilliseconds([&] { showFrames(2); });
    // An average over 180 frames: 900 ms in all would be 5 ms a frame.
    const double frame = processorMilliseconds([&] { showFrames(kFrames); }) / kFrames;
    std::cout << root->findChildren<QObject*>().size() << " objects, built in " << building
              << " ms; first frame " << first << " ms; then " << frame << " ms a frame\n";
}

int sketch(const QCommandLineParser& options) {
    // The position in this list serves both as the Language value and as the index into the font
    // list, so the order matters: "en" is 3. An unknown name gives -1 and is refused below.
    const auto language = QStringList{"ja", "kan", "han", "en"}.indexOf(options.value("language"));
    if (options.positionalArguments().size() != 2 || language < 0)
        throw std::runtime_error("see morqi-sketch --help");

    // Declared before the stage so that it outlives it; the folder is deleted when this function
    // ends.
    const QTemporaryDir importPath;
    describeModule(importPath.path());
    // Has to come before the texts and the font, which are read from the assets.
    assets::useFolder("assets");
    const Texts texts = Texts::load();
    view::Stage stage(texts, static_cast<Language>(language), fontOf(static_cast<int>(language)));
    // Needed before anything is built, or the scene's import of MorQi would not be found.
    stage.qml().addImportPath(importPath.path());

    const QUrl file = QUrl::fromLocalFile(QFileInfo(options.positionalArguments()[0]).absoluteFilePath());
    auto root = stage.build(file);
    stage.window().resize((stage.canvas().size() * options.value("scale").toDouble()).toSize());
    if (options.isSet("cost")) {
        // Frees the first copy so that the frames measured hold one scene only. The file is built
        // anew afterwards, so the picture starts from a scene that the measuring has not animated.
        root.reset();
        printCost(stage, file);
        root = stage.build(file);
    }
    play(stage, Seconds(options.value("at").toDouble()));
    const QImage image =
        strip(stage, options.value("frames").toInt(), Seconds(options.value("every").toDouble()));
    if (!image.save(options.positionalArguments()[1]))
        throw std::runtime_error("cannot write the picture");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads the platform when the application object is made, so this must come first. With
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    view::Stage::chooseRenderer();
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription("Renders a QML file. Run it from the top of the source tree.");
    options.addHelpOption();
    options.addPositionalArgument("FILE.qml", "What to render.");
    options.addPositionalArgument("OUT.png", "Where to write it.");
    options.addOptions({
        {"language", "ja, kan, han or en.", "language", "en"},
        {"scale", "Picture pixels to each canvas pixel.", "scale", "0.5"},
        {"at", "How long ambient motion runs first.", "seconds", "0.6"},
        {"frames", "How many frames stand side by side.", "count", "1"},
        {"every", "The time between two frames.", "seconds", "0.2"},
        {"cost", "Print what building the file and one frame cost."},
    });
    // Answers --help and unknown options itself and ends the program there.
    options.process(application);
    try {
        return sketch(options);
    } catch (const std::exception& error) {
        std::cerr << "morqi-sketch: " << error.what() << '\n';
        return 1;
    }
}
