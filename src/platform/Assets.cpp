/*
 * Reads and lists files by paths relative to one shared root, which is the built-in Qt resources
 * until useFolder replaces it.
 */
#include "platform/Assets.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace morqi::assets {
namespace {

std::string root = ":/assets";

QString located(std::string_view path) {
    return QString::fromStdString(root + '/' + std::string(path));
}

} // namespace

std::string read(std::string_view path) {
    // Opened without text translation, so binary content arrives byte for byte.
    QFile file(located(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no asset named " + std::string(path));
    return file.readAll().toStdString();
}

bool exists(std::string_view path) {
    return QFile::exists(located(path));
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> paths;
    // Sorted by name, without subfolders; the results can go straight to read().
    for (const QString& name : QDir(located(folder)).entryList(QDir::Files, QDir::Name))
        paths.push_back(std::string(folder) + '/' + name.toStdString());
    return paths;
}

void useFolder(std::string folder) {
    // Affects every later call.
    root = std::move(folder);
}

} // namespace morqi::assets
