// morqi-server: the game service, and its operator's commands.

#include "server/Arguments.h"
#include "server/Callers.h"
#include "server/Service.h"
#include "server/Site.h"
#include "server/Socket.h"
#include "server/WebServer.h"

#include <sys/stat.h>

#include <csignal>
#include <iostream>

namespace {

using namespace morqi::server;
using Words = std::span<char* const>;

// The options named here are listed again in serve(), addCode() and grantTickets(), and the ranges
// stand in the constants below. Whoever changes one must change the other by hand.
constexpr auto kUsage = R"(Usage: morqi-server COMMAND --data-dir DIR ...

  serve --listen HOST:PORT [--cert FILE --key FILE] [--site DIR]
        [--connections-per-address COUNT] [--trusted-proxies ADDRESS,...] [--body-budget-mb SIZE]
      Runs the service until SIGTERM, with the credential pair in MORQI_TOKEN and MORQI_SECRET_KEY.
      Port 0 is any free port. Files in the --site folder stand in for the built-in pages.
      An address may hold COUNT connections at once (by default 256); a trusted proxy is never capped.
      Behind a proxy, list its addresses: for their requests, the limits on new lockers and on wrong
      guesses see the last address in X-Forwarded-For. The bodies that are arriving may hold SIZE MiB
      together (by default 256), and those from one address an eighth of that, or 8 MiB if more; past
      that, a new one gets a 503.

  add-code --code WORD (--gift N | --ornament N | --tickets COUNT)
      Adds a mystery code, which each locker can redeem once. Gifts and ornaments count from 0.

  grant-tickets --locker KEY --tickets COUNT
      Puts gold-shrimp tickets into a locker.
)";

// Counted from 0, so there are four gifts, 0 to 3.
constexpr int kLastGift = 3;
/// More ornaments than the built-in four can be published.
constexpr int kLastOrnament = 99;
// Holds for a code's prize as well as for a direct grant; the least is 1 in both.
constexpr int kMostTicketsAtOnce = 9999;
constexpr int kMostConnectionsPerAddress = 1'000'000;
/// A budget for bodies of 64 GiB is more than any host has.
constexpr int kLargestBodyBudget = 64 << 10;

/// SIGTERM and SIGINT wait while the server starts, and drain it once it runs. The threads that start
/// meanwhile keep them held back, so that the one that waits on the connections receives them.
void holdQuitSignalsBack() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &quit, nullptr);
}

/// Whoever started us may have been holding signals back too.
void receiveAllSignals() {
    sigset_t none;
    sigemptyset(&none);
    ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
}

// Options, credentials, site folder and socket come first, so that a mistake in them ends the
// command before Lockers is given the data folder. The order of the objects matters at the end
// too: the server refers to the service and the site, and the service to the lockers, so each must
// be declared after what it uses.
void serve(Words words) {
    holdQuitSignalsBack();
    const Arguments arguments(words, {"--data-dir", "--listen", "--cert", "--key", "--site",
                                      "--connections-per-address", "--trusted-proxies", "--body-budget-mb"});
    // Either option alone asks for HTTPS and makes both required, so that half a pair does not
    // quietly end in plain HTTP.
    const bool secure = arguments.has("--cert") || arguments.has("--key");
    WebServer::Settings settings;
    if (secure) {
        settings.certificate = arguments.required("--cert");
        settings.key = arguments.required("--key");
    }
    // Set only when given; otherwise the default in Settings stands.
    if (arguments.has("--connections-per-address"))
        settings.connectionsPerAddress =
            arguments.number("--connections-per-address", 1, kMostConnectionsPerAddress);
    settings.trustedProxies = addressList(arguments.optional("--trusted-proxies"));
    // From MiB to bytes: 256 becomes 268,435,456. The cast must come before the shift, since an
    // int would overflow from 2048 MiB on.
    if (arguments.has("--body-budget-mb"))
        settings.bodyBudget = std::size_t(arguments.number("--body-budget-mb", 1, kLargestBodyBudget)) << 20;
    settings.stopOnSignals = true;
    const Credentials credentials = Credentials::fromEnvironment();
    const Site site(arguments.optional("--site"));
    // From here on the system queues callers, though none is answered until run() below.
    const int socket = listenOn(arguments.required("--listen"));

    Lockers lockers(arguments.required("--data-dir"));
    Service service(lockers, credentials);
    WebServer server(socket, settings, service, site);
    // Only now that the server exists with stopOnSignals set: a SIGTERM that came during the start
    // has been pending and arrives here.
    receiveAllSignals();
    const std::string url = (secure ? "https://" : "http://") + addressOf(socket);
    // Names the real port even when 0 was asked for. The flush matters to a script that reads this
    // line through a pipe, as it would otherwise sit in the buffer.
    std::cout << "Listening on " << url << std::endl;
    server.run();
}

Prize prizeOf(const Arguments& arguments) {
    // Each has() adds 0 or 1, so the sum is 0 when no prize is named and 2 or 3 when there are too
    // many.
    if (arguments.has("--gift") + arguments.has("--ornament") + arguments.has("--tickets") != 1)
        throw std::runtime_error("a code takes one of --gift, --ornament and --tickets");
    if (arguments.has("--gift"))
        return {Prize::Kind::Gift, arguments.number("--gift", 0, kLastGift)};
    if (arguments.has("--ornament"))
        return {Prize::Kind::Ornament, arguments.number("--ornament", 0, kLastOrnament)};
    return {Prize::Kind::Tickets, arguments.number("--tickets", 1, kMostTicketsAtOnce)};
}

void addCode(Words words) {
    const Arguments arguments(words, {"--data-dir", "--code", "--gift", "--ornament", "--tickets"});
    const Prize prize = prizeOf(arguments);
    // Stored in the form to which Service::redeemCode brings a typed code, or no player could
    // match it: "gold-shrimp 7" becomes "GOLDSHRIMP7".
    const std::string code = tidyCode(arguments.required("--code"));
    // Such as " - ", of which tidying leaves nothing.
    if (code.empty())
        throw std::runtime_error("a code needs more than blanks and hyphens");
    if (!Lockers(arguments.required("--data-dir")).addCode(code, prize))
        throw std::runtime_error("that code exists already");
}

void grantTickets(Words words) {
    const Arguments arguments(words, {"--data-dir", "--locker", "--tickets"});
    // The operator may type the key as loosely as a player does, with the same tidying before the
    // lookup.
    const std::string key = tidyKey(arguments.required("--locker"));
    const int count = arguments.number("--tickets", 1, kMostTicketsAtOnce);
    if (!Lockers(arguments.required("--data-dir")).grantTickets(key, count))
        throw std::runtime_error("no locker has that key");
}

// Returns when the command has succeeded and throws when it has not; main() makes the exit status
// of that. The words are those after the command, and --help and --version ignore them.
void run(const std::string& command, Words words) {
    if (command == "serve")
        serve(words);
    else if (command == "add-code")
        addCode(words);
    else if (command == "grant-tickets")
        grantTickets(words);
    else if (command == "--help")
        std::cout << kUsage;
    else if (command == "--version")
        std::cout << "morqi-server " MORQI_VERSION "\n";
    else
        throw std::runtime_error("unknown command " + command + "; try --help");
}

} // namespace

int main(int argc, char** argv) {
    // The database holds every locker's key.
    ::umask(S_IRWXG | S_IRWXO);
    try {
        // Must precede the span below: with argc at 1, argv + 2 would lie past the end. With argc
        // at 2 the span is empty, and the command itself finds what is missing.
        if (argc < 2)
            throw std::runtime_error("a command is missing; try --help");
        run(argv[1], Words(argv + 2, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The one place where a failed command is reported: its reason on a single line, and a
        // failing status for scripts.
        std::cerr << "morqi-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
