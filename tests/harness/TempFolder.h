/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, with all
 * its contents, on destruction.
 */
#pragma once
// An empty folder that lasts as long as a test.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace morqi {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "morqi-XXXXXX";
        // mkdtemp replaces the X's within the string itself, so the path is only known after this
        // call.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create " + pattern);
        location = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(location, ignored);
    }
    // A copy would delete the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return location; }

private:
    std::filesystem::path location;
};

} // namespace morqi
