/*
 * Keeps each link that starts the game or arrives later, and saves it if it holds a question mark.
 */
#include "game/core/ProcessDeepLinkMngr.h"

#include "game/core/Keys.h"
#include "platform/Device.h"

namespace morqi {

// The subscription is the last member, so it begins after the others exist and ends before them.
ProcessDeepLinkMngr::ProcessDeepLinkMngr(Device& device, Store& store)
    : store(store), activation(device.deepLinkActivated.subscribe(
                        [this](const std::string& url) { onDeepLinkActivated(url); })) {
    if (const std::string link = device.launchLink(); !link.empty())
        onDeepLinkActivated(link);
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    if (url.find('?') != std::string::npos)
        store.save(key::deeplinkURL, url);
}

} // namespace morqi
