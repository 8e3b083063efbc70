#pragma once
// Where a picture and its text can go from the share sheet.

#include <filesystem>
#include <optional>
#include <string>

namespace morqi {

struct Shared {
    std::filesystem::path file;
    std::string type; ///< the file's media type
    std::string subject;
    std::string text;

    /// The subject, if there is one, on a line above the text.
    std::string words() const { return subject.empty() ? text : subject + '\n' + text; }
};

class Share {
public:
    virtual ~Share() = default;

    /// Puts the picture on the clipboard. False when its file cannot be read.
    virtual bool copyPicture(const Shared& shared) = 0;
    /// Keeps the picture and its words among the player's own pictures, under a name that is not in use.
    /// Says where the picture went; nothing on failure.
    virtual std::optional<std::filesystem::path> save(const Shared& shared) = 0;
};

} // namespace morqi
