/*
 * Hands a web address to the device's browser, and logs an error instead when it is empty or of
 * another kind.
 */
#include "game/core/OpenURLHandler.h"

#include "platform/Device.h"
#include "platform/Log.h"

#include <algorithm>

namespace morqi::OpenURLHandler {
namespace {

bool isWebAddress(std::string url) {
    std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

void Open(Device& device, const std::string& url) {
    if (url.empty())
        console::error("URLが空です");
    else if (!isWebAddress(url))
        console::error("Only http and https addresses are opened.");
    else
        device.openInBrowser(url);
}

} // namespace morqi::OpenURLHandler
