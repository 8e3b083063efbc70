/*
 * Keeps the plan and the receipts as JSON lists in one folder, next to copies of the icons that
 * the alerts refer to. A write replaces the whole list, and a list that cannot be parsed reads as
 * empty. The folder also serves as the lock by which one process at a time claims the messenger's
 * post.
 */
#include "platform/desktop/AlertBook.h"

#include "platform/Assets.h"
#include "platform/FileDescriptor.h"

#include <nlohmann/json.hpp>

#include <sys/file.h>

/// Milliseconds since 1970.
template <>
struct nlohmann::adl_serializer<morqi::Instant> {
    static void to_json(json& value, morqi::Instant instant) { value = instant.time_since_epoch().count(); }
    static void from_json(const json& value, morqi::Instant& instant) {
        instant = morqi::Instant(morqi::Instant::duration(value.get<std::int64_t>()));
    }
};

namespace morqi {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Alert, key, due, title, text, important, smallIcon, largeIcon)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AlertReceipt, key, daemon, number)

namespace {

using Json = nlohmann::json;

constexpr std::string_view kPlan = "plan.json";
constexpr std::string_view kReceipts = "receipts.json";
const std::string kIcons = "art/notices/";

template <class Entry>
std::vector<Entry> readList(const Files& files, std::string_view name) {
    // The conversion to entries happens inside the try as well, so one entry without a field gives
    // an empty list, not a shorter one.
    try {
        return Json::parse(files.read(name).value_or("[]"));
    } catch (const Json::exception&) {
        return {};
    }
}

std::string textOf(const Json& list) {
    // Without the replace handler, dump throws on text that is not valid UTF-8.
    return list.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::vector<Alert> AlertBook::plan() const {
    return readList<Alert>(files, kPlan);
}

std::vector<AlertReceipt> AlertBook::receipts() const {
    return readList<AlertReceipt>(files, kReceipts);
}

void AlertBook::write(const std::vector<Alert>& plan) {
    files.replace(kPlan, textOf(plan));
}

void AlertBook::write(const std::vector<AlertReceipt>& receipts) {
    // A data folder that the player has deleted stays deleted.
    if (files.exists(kPlan))
        files.replace(kReceipts, textOf(receipts));
}

std::string AlertBook::iconFile(const std::string& name) const {
    const std::string file = name + ".svg";
    // The path is given before the drawing has been copied there; exportIcon does that later.
    return assets::exists(kIcons + file) ? (folder() / file).string() : "";
}

void AlertBook::exportIcon(const std::filesystem::path& iconFile) {
    const std::string file = iconFile.filename();
    if (!file.empty() && assets::exists(kIcons + file) && !files.exists(file))
        files.replace(file, assets::read(kIcons + file));
}

std::shared_ptr<FileDescriptor> AlertBook::claimPost() const {
    try {
        // The lock is on the folder itself, and LOCK_NB makes a second claim fail at once instead
        // of waiting.
        auto post = std::make_shared<FileDescriptor>(folder(), O_RDONLY | O_DIRECTORY);
        checked(::flock(post->get(), LOCK_EX | LOCK_NB));
        return post;
    } catch (const std::system_error&) {
        return nullptr;
    }
}

} // namespace morqi
