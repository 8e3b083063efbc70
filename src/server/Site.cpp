/*
 * Turns a request's path into a reply from disk or from memory. get() first refuses a path with
 * unusual characters, then maps it to a file name, looks up its media type and only then reads it.
 * read() looks in the overlay folder on each request and falls back on the built-in pages, so
 * nothing is cached between calls.
 */
#include "server/Site.h"

#include <algorithm>
#include <fstream>

namespace morqi::server {
namespace {

namespace fs = std::filesystem;

/// No other kind of file is served.
const std::map<fs::path, std::string> kTypes{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".json", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
};

/// Whether a decoded path has only plain names, none of which leads upwards or to a hidden file.
bool isPlain(std::string_view path) {
    const auto isAllowed = [](unsigned char character) {
        return std::isalnum(character) || std::string_view("/._-").find(character) != std::string_view::npos;
    };
    return path.starts_with('/') && std::ranges::all_of(path, isAllowed) && path.find("/.") == path.npos &&
           path.find("//") == path.npos;
}

/// "/kagirocode/" is that folder's index.html, and "/about_locker" is about_locker.html.
std::string fileOf(const std::string& path) {
    if (path.ends_with('/'))
        return path + "index.html";
    return fs::path(path).has_extension() ? path : path + ".html";
}

} // namespace

Site::Site(fs::path overlay) : overlay(std::move(overlay)) {
    // The member, not the parameter of the same name, which has been moved from by now.
    if (!this->overlay.empty() && !fs::is_directory(this->overlay))
        throw std::runtime_error(this->overlay.string() + " is not a folder");
}

Reply Site::get(const std::string& path) const {
    if (!isPlain(path))
        return {Status::BadRequest};
    const std::string file = fileOf(path);
    const auto type = kTypes.find(fs::path(file).extension());
    // An unknown extension skips the read, so wherever there are contents, type is valid too.
    auto contents = type != kTypes.end() ? read(file) : std::nullopt;
    if (!contents)
        return {Status::NotFound};
    return {Status::Ok, std::move(*contents), type->second};
}

std::optional<std::string> Site::read(const std::string& file) const {
    // The leading slash must go: joined with an absolute path, the overlay would be dropped and
    // "/a.css" sought at the root.
    const fs::path published = overlay / fs::path(file).relative_path();
    // With an empty overlay the path would count from the working folder. The error code keeps a
    // missing file from throwing.
    if (std::error_code ignored; !overlay.empty() && fs::is_regular_file(published, ignored))
        if (std::ifstream stream{published, std::ios::binary})
            return std::string(std::istreambuf_iterator(stream), {});
    if (const auto found = kBuiltInSite.find(file); found != kBuiltInSite.end())
        return std::string(found->second);
    return std::nullopt;
}

} // namespace morqi::server
