#pragma once
// Receives the links that open the game. There is one for the whole run.

#include "platform/Signal.h"

#include <string>

namespace morqi {

class Device;
class Store;

class ProcessDeepLinkMngr {
public:
    /// Handles the link that the game was started with, if any.
    ProcessDeepLinkMngr(Device& device, Store& store);

    /// Only a link that carries a query is saved.
    void onDeepLinkActivated(const std::string& url);

    std::string deeplinkURL = "[none]"; ///< the last link received

private:
    Store& store;
    Subscription activation;
};

} // namespace morqi
