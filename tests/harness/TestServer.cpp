/*
 * Runs the server program as a child process in a temporary folder and talks to it over HTTP, as
 * another device would. Operator commands run the same program a second time on the same data
 * folder and wait for it to end. The first start picks a port and learns the address from the
 * server's first line of output; later starts reuse that port, so clients can keep the URL across
 * a restart.
 */
#include "harness/TestServer.h"

#include "platform/Settings.h"

#include <QProcess>
#include <httplib.h>

#include <sys/prctl.h>

#include <fstream>

namespace morqi {
namespace {

namespace fs = std::filesystem;

constexpr auto kProgram = MORQI_BIN "/morqi-server";
constexpr int kPatienceSeconds = 60;
constexpr int kPatienceMs = kPatienceSeconds * 1000;

void run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not be started or took longer than a
    // minute.
    if (!process.waitForFinished(kPatienceMs) || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
}

void makeCertificate(const fs::path& certificate, const fs::path& key) {
    run("openssl", QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -noenc "
                                          "-subj /CN=localhost -addext subjectAltName=IP:127.0.0.1")
                       << "-out" << certificate.c_str() << "-keyout" << key.c_str());
}

template <class Send>
TestServer::Answer exchange(const TestServer& server, Send send) {
    // Each request has a client of its own, so threads share no connection.
    httplib::Client client(server.url());
    client.set_ca_cert_path(server.certificate());
    client.set_read_timeout(kPatienceSeconds);
    // Paths go out exactly as the test wrote them.
    client.set_url_encode(false);
    const httplib::Result result = send(client);
    // A failed connection becomes status 0 with an empty body and does not throw.
    return result ? TestServer::Answer{result->status, result->body} : TestServer::Answer{};
}

} // namespace

TestServer::TestServer(Transport transport, std::vector<std::string> options)
    : transport(transport), options(std::move(options)), process(std::make_unique<QProcess>()) {
    fs::create_directory(folder.path() / "site");
    if (transport == Transport::Tls)
        makeCertificate(certificate(), folder.path() / "key.pem");
    // A client that writes to a killed server must get an error, not a signal.
    std::signal(SIGPIPE, SIG_IGN);

    // The system's environment is extended, not replaced, so that the server keeps variables such
    // as PATH.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MORQI_TOKEN", kToken);
    environment.insert("MORQI_SECRET_KEY", kSecretKey);
    process->setProcessEnvironment(environment);
    // This lets start() use relative names such as "data", "site" and "key.pem".
    process->setWorkingDirectory(folder.path().c_str());
    // Appending keeps the output of earlier runs in the log after a restart.
    process->setStandardErrorFile((folder.path() / "log").c_str(), QIODevice::Append);
    // A test that crashes leaves no server behind.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Linux sends the death signal when the thread that started the child ends, not only when the
    // process does. That thread must therefore live as long as the server is needed.
    start();
}

TestServer::~TestServer() {
    // Waits for the end of the process, so the server is gone before its folder is removed.
    kill();
}

void TestServer::pointAt(Settings& settings) const {
    settings.serviceHost = settings.webHost = address;
    settings.token = kToken;
    settings.secretKey = kSecretKey;
}

void TestServer::addCode(const std::string& code, Prize prize, int number) const {
    // In the order of Prize, whose value is the index: Tickets is 2 and gives "--tickets".
    constexpr std::array kOptions{"--gift", "--ornament", "--tickets"};
    operate(
        {"add-code", "--code", code, kOptions.at(static_cast<std::size_t>(prize)), std::to_string(number)});
}

void TestServer::grantTickets(const std::string& key, int count) const {
    operate({"grant-tickets", "--locker", key, "--tickets", std::to_string(count)});
}

void TestServer::operate(const std::vector<std::string>& arguments) const {
    QStringList words;
    for (const std::string& argument : arguments)
        words << QString::fromStdString(argument);
    run(kProgram, words << "--data-dir" << dataFolder().c_str());
}

void TestServer::publish(const std::string& path, const std::string& contents) const {
    // The leading slash must go, because joining an absolute path would discard the folder in
    // front of it.
    const fs::path file = folder.path() / "site" / fs::path(path).relative_path();
    fs::create_directories(file.parent_path());
    // Written outside the site and then renamed into place, so that no request sees half a file.
    // The unnamed stream closes at the end of this statement, before the rename.
    std::ofstream(folder.path() / "draft", std::ios::binary) << contents;
    fs::rename(folder.path() / "draft", file);
}

TestServer::Answer TestServer::get(const std::string& path) const {
    return exchange(*this, [&](httplib::Client& client) { return client.Get(path); });
}

TestServer::Answer TestServer::post(const std::string& path, const std::string& body) const {
    return exchange(*this,
                    [&](httplib::Client& client) { return client.Post(path, body, "application/json"); });
}

std::string TestServer::createLocker(const std::string& name) const {
    return call<messages::CreateLockers>(messages::path::createLocker, {.name = name, .is_wabi = 1})
        .researcher_id;
}

TestServer::Answer TestServer::redeem(const std::string& key, const std::string& code) const {
    // The members are passed by address, so the const arguments are copied first.
    std::string id = key, typed = code;
    return post("/kagirocode/redeem", messages::writeMembers({{"id", &id}, {"code", &typed}}));
}

int TestServer::stop() {
    process->terminate();
    return waitForExit();
}

int TestServer::waitForExit() {
    // The state is checked first because waitForFinished returns false for a process that has
    // already ended. An end by a signal counts as a failure, whatever the exit code.
    if ((process->state() != QProcess::NotRunning && !process->waitForFinished(kPatienceMs)) ||
        process->exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("the server did not quit: " + log());
    return process->exitCode();
}

void TestServer::kill() {
    process->kill();
    process->waitForFinished(kPatienceMs);
}

void TestServer::start() {
    const std::string port = address.empty() ? ":0" : address.substr(address.rfind(':'));
    QStringList arguments{
        "serve", "--data-dir", "data", "--site", "site", "--listen", ("127.0.0.1" + port).c_str()};
    if (transport == Transport::Tls)
        arguments += {"--cert", certificate().c_str(), "--key", "key.pem"};
    for (const std::string& option : options)
        arguments += QString::fromStdString(option);
    process->start(kProgram, arguments);
    // Output may arrive in pieces, so this waits for a whole line. A server that exits early ends
    // the wait as well, and its log goes into the message.
    while (!process->canReadLine())
        if (!process->waitForReadyRead(kPatienceMs))
            throw std::runtime_error("the server did not start: " + log());
    // "Listening on URL"
    address = process->readLine().trimmed().split(' ').back().toStdString();
}

int TestServer::port() const {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

long long TestServer::processId() const {
    return process->processId();
}

std::string TestServer::log() const {
    std::ifstream file(folder.path() / "log");
    return {std::istreambuf_iterator(file), {}};
}

} // namespace morqi
