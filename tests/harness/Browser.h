#pragma once
// A real Chromium without a window, worked through ChromeDriver. Both are looked for on the PATH.

#include "harness/TempFolder.h"

#include <memory>

class QProcess;

namespace morqi {

/// Elements are named by CSS selectors. Whatever goes wrong is thrown.
class Browser {
public:
    Browser();
    ~Browser();

    void open(const std::string& url);
    /// Replaces what the field holds, key by key.
    void type(const std::string& selector, const std::string& text);
    void click(const std::string& selector);
    /// What a reader sees of the element, once there is such an element.
    std::string text(const std::string& selector);
    /// Runs the body of a function in the page, and gives what it returns as JSON.
    std::string run(const std::string& script);

    /// Types a code into the open mystery-code page, sends it, and gives the page's answer.
    std::string enterCode(const std::string& code);

private:
    std::string element(const std::string& selector);

    TempFolder profile;
    std::unique_ptr<QProcess> driver;
    int port = 0;
    std::string session; ///< the path under which its commands lie
};

} // namespace morqi
