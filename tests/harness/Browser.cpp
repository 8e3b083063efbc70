/*
 * Drives Chromium by sending WebDriver commands over HTTP to a ChromeDriver process of its own.
 * The constructor starts the driver, reads the port from its output and opens a session, whose
 * path begins every later command. Elements are looked up afresh for each action, and the
 * session's implicit timeout makes that lookup wait for elements that are not there yet. The
 * destructor closes the session before it ends the driver.
 */
#include "harness/Browser.h"

#include <QProcess>
#include <QRegularExpression>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace morqi {
namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 60s;

/// One WebDriver command: a POST, or a GET when there is nothing to send.
Json command(int port, const std::string& path, const Json& arguments = nullptr) {
    httplib::Client client("127.0.0.1", port);
    // Twice the time that the browser itself may spend looking for an element, so that its own
    // error arrives before the connection gives up.
    client.set_read_timeout(2 * kPatience);
    const auto result =
        arguments.is_null() ? client.Get(path) : client.Post(path, arguments.dump(), "application/json");
    // Without an answer there is no result to read a status from, so that is tested first.
    if (!result || result->status != 200)
        throw std::runtime_error("the browser failed at " + path + ": " +
                                 (result ? result->body : "no answer"));
    return Json::parse(result->body).at("value");
}

int announcedPort(QProcess& driver) {
    const QRegularExpression announcement(R"(successfully on port (\d+)\.)");
    QString output;
    // The announcement may arrive in pieces, so the output is gathered until the whole sentence
    // matches. If the driver falls silent or ends, the wait fails and what it said so far goes
    // into the error.
    while (!output.contains(announcement)) {
        if (!driver.waitForReadyRead(kPatience.count()))
            throw std::runtime_error("chromedriver did not start: " + output.toStdString());
        output += driver.readAll();
    }
    return announcement.match(output).captured(1).toInt();
}

Json capabilities(const std::filesystem::path& profile) {
    // Over a pipe, the browser ends when its driver does. It can find no host but loopback.
    Json flags{"--headless",
               "--remote-debugging-pipe",
               "--disable-gpu",
               "--disable-quic",
               "--no-first-run",
               "--disable-background-networking",
               "--disable-component-update",
               "--disable-sync",
               "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
               "--window-size=540,960",
               "--user-data-dir=" + profile.string()};
    // Chromium refuses to start as root with its sandbox on.
    if (::geteuid() == 0)
        flags.push_back("--no-sandbox");
    return {{"acceptInsecureCerts", true},
            {"timeouts", {{"implicit", kPatience.count()}}},
            {"goog:chromeOptions", {{"args", flags}}}};
}

} // namespace

Browser::Browser() : driver(std::make_unique<QProcess>()) {
    // Port 0 lets the system choose a free one, so several browsers can run side by side.
    driver->start("chromedriver", {"--port=0"});
    port = announcedPort(*driver);
    const Json opened =
        command(port, "/session", {{"capabilities", {{"alwaysMatch", capabilities(profile.path())}}}});
    session = "/session/" + opened.at("sessionId").get<std::string>();
}

Browser::~Browser() {
    // The answer is not looked at, since a destructor must not throw. The driver is then waited
    // for, as the profile folder is removed after this body and should no longer be in use.
    httplib::Client("127.0.0.1", port).Delete(session);
    driver->terminate();
    driver->waitForFinished();
}

void Browser::open(const std::string& url) {
    command(port, session + "/url", {{"url", url}});
}

void Browser::type(const std::string& selector, const std::string& text) {
    const std::string field = element(selector);
    // Sending keys adds to what a field holds, so it is emptied first.
    command(port, field + "/clear", Json::object());
    command(port, field + "/value", {{"text", text}});
}

void Browser::click(const std::string& selector) {
    command(port, element(selector) + "/click", Json::object());
}

std::string Browser::text(const std::string& selector) {
    return command(port, element(selector) + "/text");
}

std::string Browser::run(const std::string& script) {
    // The result is JSON text, so a string comes back with its quotation marks.
    return command(port, session + "/execute/sync", {{"script", script}, {"args", Json::array()}}).dump();
}

std::string Browser::enterCode(const std::string& code) {
    type("#code", code);
    click("#send");
    // Only a result that is not hidden matches, so the lookup itself waits for the page's answer.
    return text("[data-result]:not([hidden])");
}

std::string Browser::element(const std::string& selector) {
    const Json found = command(port, session + "/element", {{"using", "css selector"}, {"value", selector}});
    // WebDriver returns an object with a single member, whose value is the element's id, so
    // front() finds it without the member's name.
    return session + "/element/" + found.front().get<std::string>();
}

} // namespace morqi
