/*
 * Shares a picture in two ways: as a clipboard offer, or as a numbered pair of picture and text in
 * the album folder. Both read the whole source file first and report an unreadable one as a
 * failure, through false or an empty optional.
 */
#include "platform/desktop/DesktopShare.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QStandardPaths>

namespace morqi {
namespace {

std::optional<std::string> contentOf(const std::filesystem::path& file) {
    return Files(file.parent_path()).read(file.filename().string());
}

} // namespace

std::filesystem::path DesktopShare::usualAlbum() {
    return (QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/MorQi").toStdString();
}

bool DesktopShare::copyPicture(const Shared& shared) {
    // An unreadable file counts as empty, which decodes to a null picture, so one check covers
    // both failures.
    const auto content = QByteArray::fromStdString(contentOf(shared.file).value_or(""));
    const QImage picture = QImage::fromData(content);
    if (picture.isNull())
        return false;
    // Some programs take the file as it is, and others want pixels.
    auto offer = std::make_unique<QMimeData>();
    offer->setData(QString::fromStdString(shared.type), content);
    offer->setImageData(picture);
    // The clipboard takes ownership of the offer, hence the release.
    QGuiApplication::clipboard()->setMimeData(offer.release());
    return true;
}

std::optional<std::filesystem::path> DesktopShare::save(const Shared& shared) {
    const auto content = contentOf(shared.file);
    if (!content)
        return std::nullopt;
    for (int number = 1;; ++number) {
        const std::string stem = "MorQi-" + std::to_string(number);
        const std::string picture = stem + shared.file.extension().string();
        const std::string words = stem + ".txt";
        // A number must be free for both names: with MorQi-1.jpg and MorQi-2.txt in the album, a
        // jpg is saved as MorQi-3.jpg.
        if (album.exists(picture) || album.exists(words))
            continue;
        if (!album.replace(picture, *content) || !album.replace(words, shared.words() + '\n'))
            return std::nullopt;
        return album.folder() / picture;
    }
}

} // namespace morqi
