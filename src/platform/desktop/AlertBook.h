#pragma once
// What the game and its messenger, morqi-alerts, tell each other: two files in the data folder's "alerts".
//
// The game alone writes the plan: every alert since the last cancel. The messenger alone writes the receipts:
// those that it has posted. So neither ever waits for the other.

#include "platform/Clock.h"
#include "platform/Files.h"

#include <memory>
#include <vector>

namespace morqi {

class FileDescriptor;

struct Alert {
    std::string key; ///< never used for another alert
    Instant due;
    std::string title;
    std::string text;
    bool important = false;
    // Paths of picture files, or empty.
    std::string smallIcon;
    std::string largeIcon;

    bool operator==(const Alert&) const = default;
};

/// What it takes to withdraw a posted alert. A number means something only to the daemon that gave it.
struct AlertReceipt {
    std::string key;
    std::string daemon; ///< empty when none took the alert
    unsigned number = 0;
};

class AlertBook {
public:
    explicit AlertBook(const std::filesystem::path& dataFolder) : files(dataFolder / "alerts") {}

    const std::filesystem::path& folder() const { return files.folder(); }

    // A file that is absent or damaged holds nothing.
    std::vector<Alert> plan() const;
    std::vector<AlertReceipt> receipts() const;
    void write(const std::vector<Alert>& plan);
    void write(const std::vector<AlertReceipt>& receipts);

    /// Where a daemon will find a drawing of assets/art/notices; empty when there is no such drawing.
    std::string iconFile(const std::string& name) const;
    void exportIcon(const std::filesystem::path& iconFile);

    /// The messenger's post, held for as long as the result lives. Null when another process has it.
    std::shared_ptr<FileDescriptor> claimPost() const;

private:
    Files files;
};

} // namespace morqi
