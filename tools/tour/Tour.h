#pragma once
// A journey through the game that leaves pictures behind.

#include "harness/Playthrough.h"

#include <QImage>

namespace morqi {

class Tour : public Playthrough {
public:
    /// Pictures are written to `folder`, named after the journey.
    Tour(std::filesystem::path folder, std::string journey);

    /// Lets pages finish sliding in, and writes the screen.
    void shot(const std::string& name);
    /// Writes `count` frames side by side, `every` apart, while the game plays on.
    void strip(const std::string& name, int count, Seconds every);

    /// A picture with its caption, for a contact sheet.
    struct Cell {
        std::string caption;
        QImage picture;
    };
    /// The part of the screen inside that rectangle of the canvas.
    QImage part(QRect canvas);
    /// Writes the cells in rows, each over its caption.
    void sheet(const std::string& name, const std::vector<Cell>& cells);

private:
    void write(const QImage& picture, const std::string& name);

    std::filesystem::path pictures;
    std::string journey;
    int written = 0;
};

/// Defining one adds it to the tour: `const Journey feeding{"feeding", feedEveryFood};`
struct Journey {
    /// Screens with words on them are toured in every language, scenes without words in English alone.
    enum class Shows { Words, Scenes };

    Journey(std::string name, std::function<void(Tour&)> play, Shows shows = Shows::Words);

    static std::vector<const Journey*>& all();

    std::string name;
    std::function<void(Tour&)> play;
    Shows shows;
};

} // namespace morqi
