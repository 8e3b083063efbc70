// morqi-tour: plays the journeys on the real scene with real clicks, and writes a picture of every screen
// in each language and a contact sheet of every model and catalogue.

#include "engine/view/Stage.h"
#include "game/core/Tables.h"
#include "tour/Tour.h"

#include <QCommandLineParser>
#include <QDir>

#include <iostream>

namespace {

using namespace morqi;

/// The tour's parts are the languages, in their order, and the contact sheets.
const QStringList kParts{"ja", "kan", "han", "en", "sheets"};

/// Plays one journey, and tells whether it went through without a failure or a warning.
bool take(const std::filesystem::path& folder, const std::string& name,
          const std::function<void(Tour&)>& play) {
    Tour tour(folder, name);
    std::vector<std::string> problems;
    try {
        play(tour);
    } catch (const std::exception& error) {
        // A thrown error ends only this journey. It is listed first, and the problems the tour
        // gathered itself follow it.
        problems.emplace_back(error.what());
    }
    // Closing comes before the problems are taken, so that those raised by closing are counted
    // too.
    tour.close();
    std::ranges::move(tour.takeProblems(), std::back_inserter(problems));
    std::cout << folder.filename().string() << '/' << name << (problems.empty() ? "\n" : " went wrong:\n");
    for (const std::string& problem : problems)
        std::cout << "    " << problem << '\n';
    return problems.empty();
}

// Draws one sheet in English at three quarters of its size, so a sheet of 1000 by 800 gives a
// picture of 750 by 600 named after its file.
void drawSheet(const QFileInfo& file, const std::filesystem::path& folder) {
    constexpr double kScale = 0.75;
    const Texts texts = Texts::load();
    view::Stage stage(texts, Language::English, Tables::load().fonts.fontlist[Language::English]);
    const auto sheet = stage.build(QUrl("qrc" + file.filePath()));
    stage.window().resize((sheet->size() * kScale).toSize());
    // Six rounds move the animation on by 600 ms before the picture; pending events are handled
    // ahead of each step.
    for (int frame = 0; frame < 6; ++frame) {
        QCoreApplication::processEvents();
        stage.animate(100ms);
    }
    // A failed save only returns false, so it is thrown here for take to catch and report under
    // the sheet's name.
    if (!stage.screenshot().save(QDir(folder).filePath(file.baseName() + ".png")))
        throw std::runtime_error("cannot write the sheet");
}

bool drawSheets(const std::filesystem::path& folder, const QString& only) {
    bool sound = true;
    // Sheets come in name order. Files beginning with a capital are passed over, and an empty
    // prefix matches every name.
    for (const QFileInfo& file : QDir(":/tour/sheets").entryInfoList(QDir::Files, QDir::Name))
        if (file.baseName().startsWith(only) && file.baseName().front().isLower())
            sound &= take(folder, file.baseName().toStdString(), [&](Tour&) { drawSheet(file, folder); });
    return sound;
}

bool takeJourneys(const std::filesystem::path& folder, Language language, const QString& only) {
    // The result is gathered with &=, which does not short-circuit, so one failed journey does not
    // keep the later ones from being played.
    bool sound = true;
    for (const Journey* journey : Journey::all()) {
        // Journeys that show words are played in every language, the others only in English.
        const bool wanted = journey->shows == Journey::Shows::Words || language == Language::English;
        if (wanted && journey->name.starts_with(only.toStdString()))
            sound &= take(folder, journey->name, [&](Tour& tour) {
                // The language is set before play, because the journeys start the game themselves.
                tour.device.spoken = language;
                journey->play(tour);
            });
    }
    return sound;
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser options;
    options.setApplicationDescription("Plays the game without a display and writes pictures of it.");
    options.addHelpOption();
    options.addPositionalArgument("OUT", "The folder for the pictures.");
    options.addOptions({{"part", "Only one of: " + kParts.join(", ") + '.', "part"},
                        {"only", "Only the journeys and sheets whose names begin so.", "name"}});
    ensureApplication();
    options.process(QStringList(argv, argv + argc));
    const QStringList parts = options.isSet("part") ? options.values("part") : kParts;
    // Without the part option the list is kParts itself, so only a given part can fail this check.
    // showHelp ends the program, so the loop below can rely on there being exactly one folder.
    if (options.positionalArguments().size() != 1 || !kParts.contains(parts.front()))
        options.showHelp(EXIT_FAILURE);

    bool sound = true;
    for (const QString& part : parts) {
        // Each part gets its own folder, such as OUT/en.
        const auto folder =
            std::filesystem::path(options.positionalArguments().front().toStdString()) / part.toStdString();
        // The position in kParts becomes the Language value, so "en" is cast from 3. The list must
        // keep the order of the enum, with "sheets" after the languages so that it shifts none of
        // them.
        sound &= part == "sheets" ? drawSheets(folder, options.value("only"))
                                  : takeJourneys(folder, static_cast<Language>(kParts.indexOf(part)),
                                                 options.value("only"));
    }
    // One failure or warning in any part makes the exit code a failure, though the remaining parts
    // are still drawn.
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
