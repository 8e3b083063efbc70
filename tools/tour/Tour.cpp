/*
 * Saves pictures of a game being played as PNG files: single screens, strips of frames, crops and
 * captioned contact sheets. Taking a shot or a strip lets the game run on, while a crop is cut
 * from the present screen and a sheet only lays out pictures it is given. All of them reach the
 * disk through write, which numbers them with one counter per Tour. Journeys register themselves
 * in a shared list as they are constructed.
 */
#include "tour/Tour.h"

#include "engine/view/Stage.h"

#include <QPainter>

namespace morqi {
namespace {

constexpr int kFramesInARow = 6;
constexpr QSize kStripFrame{324, 576};
constexpr int kSheetColumns = 4;
constexpr int kSheetGap = 8;
constexpr int kCaptionHeight = 30;
constexpr auto kPaper = "#fbf2dc"; ///< the theme's paper
/// Qt's quality of a PNG is how lightly it is compressed; the default takes longer than the rendering.
constexpr int kQuickCompression = 80;

} // namespace

Tour::Tour(std::filesystem::path folder, std::string journey)
    : pictures(std::move(folder)), journey(std::move(journey)) {
    std::filesystem::create_directories(pictures);
}

void Tour::shot(const std::string& name) {
    wait(500ms);
    write(screenshot(), name);
}

void Tour::strip(const std::string& name, int count, Seconds every) {
    // Rounds up, so 8 frames give (8 + 5) / 6 = 2 rows, and the four places left over stay white.
    const int rows = (count + kFramesInARow - 1) / kFramesInARow;
    QImage sheet(kStripFrame.width() * std::min(count, kFramesInARow), kStripFrame.height() * rows,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int frame = 0; frame < count; ++frame) {
        // The first frame is taken at once, so 6 frames 2 s apart cover 10 s, not 12.
        wait(frame == 0 ? Seconds{} : every);
        painter.drawImage(frame % kFramesInARow * kStripFrame.width(),
                          frame / kFramesInARow * kStripFrame.height(),
                          screenshot().scaled(kStripFrame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    write(sheet, name);
}

QImage Tour::part(QRect canvas) {
    const QImage screen = screenshot();
    // A screenshot half as wide as the canvas gives 0.5, and a rectangle at y 780 is then cut from
    // y 390.
    const double scale = screen.width() / static_cast<double>(view::Stage::kCanvas.width());
    return screen.copy(QRectF(canvas.topLeft() * scale, canvas.size() * scale).toRect());
}

void Tour::sheet(const std::string& name, const std::vector<Cell>& cells) {
    if (cells.empty())
        throw std::invalid_argument("a sheet needs a cell");
    // Pictures are drawn unscaled, so the first one's size has to fit them all.
    const QSize picture = cells.front().picture.size();
    const QSize cell{picture.width() + kSheetGap, picture.height() + kCaptionHeight + kSheetGap};
    const int rows = (static_cast<int>(cells.size()) + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(cell.width() * std::min(static_cast<int>(cells.size()), kSheetColumns) + kSheetGap,
                 cell.height() * rows + kSheetGap, QImage::Format_RGB32);
    sheet.fill(QColor(kPaper));
    QPainter painter(&sheet);
    painter.setFont(QFont("sans", kCaptionHeight / 2));
    for (int index = 0; index < std::ssize(cells); ++index) {
        const QPoint corner(kSheetGap + index % kSheetColumns * cell.width(),
                            kSheetGap + index / kSheetColumns * cell.height());
        painter.drawImage(corner, cells[index].picture);
        painter.drawText(QRect(corner + QPoint(0, picture.height()), QSize(picture.width(), kCaptionHeight)),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(cells[index].caption));
    }
    write(sheet, name);
}

void Tour::write(const QImage& picture, const std::string& name) {
    const QString file =
        QString::asprintf("%s/%s-%02d-%s.png", pictures.c_str(), journey.c_str(), ++written, name.c_str());
    if (!picture.save(file, "png", kQuickCompression))
        throw std::runtime_error("cannot write " + file.toStdString());
}

Journey::Journey(std::string name, std::function<void(Tour&)> play, Shows shows)
    : name(std::move(name)), play(std::move(play)), shows(shows) {
    // The list keeps the address, so a Journey must live as long as the list is used.
    all().push_back(this);
}

std::vector<const Journey*>& Journey::all() {
    // Built on the first call, so journeys in other files can register during static
    // initialisation in whatever order those files come.
    static std::vector<const Journey*> journeys;
    return journeys;
}

} // namespace morqi
