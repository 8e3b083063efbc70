#pragma once
// Opens outside pages in the player's browser.

#include <string>

namespace morqi {

class Device;

namespace OpenURLHandler {

/// Opens http and https addresses only. A web page can supply the address, and any other scheme could
/// start a program or show a local file.
void Open(Device& device, const std::string& url);

} // namespace OpenURLHandler

} // namespace morqi
