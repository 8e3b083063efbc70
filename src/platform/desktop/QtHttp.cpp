/*
 * Sends HTTP requests from a worker thread and hands each reply to its listener on the main
 * thread. `QtHttp::send` creates the worker on first use; the worker keeps the listener under a
 * number and queues the request, and a `Transfer` follows Qt's reply until it reports one outcome.
 * That outcome travels back with the number, which finds the listener again. Addresses must be
 * https, or http to this machine, and redirects are held to the same rule.
 */
#include "platform/desktop/QtHttp.h"

#include "platform/desktop/QuickStart.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <map>

namespace morqi {
namespace {

using Result = HttpReply::Result;

constexpr std::chrono::milliseconds kLongestSilence = std::chrono::minutes(1);
constexpr int kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;

bool isThisMachine(const QString& host) {
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool isSecure(const QUrl& url) {
    return url.scheme() == "https";
}

bool isPlainLoopback(const QUrl& url) {
    return url.scheme() == "http" && isThisMachine(url.host());
}

/// What is sent to this machine is not encrypted, so it must not take a way round through a proxy.
class NoProxyForThisMachine final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        if (isThisMachine(query.peerHostName()))
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

/// Follows one request to its end, and is deleted with Qt's reply.
class Transfer final : public QObject {
public:
    // As a child of the reply, the transfer needs no other owner. The timer has the transfer as
    // its context, so it cannot fire after the deletion. Rounding the time up keeps a fraction of
    // a millisecond from becoming zero.
    Transfer(QNetworkReply& wire, const HttpRequest& request, Http::Listener listener)
        : QObject(&wire), wire(wire), room(request.longestBody), keepsBody(request.keepsBody),
          listener(std::move(listener)) {
        connect(&wire, &QNetworkReply::readyRead, this, &Transfer::read);
        connect(&wire, &QNetworkReply::redirected, this, &Transfer::judgeRedirect);
        connect(&wire, &QNetworkReply::finished, this, &Transfer::finish);
        if (request.timeOut > Seconds::zero())
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(request.timeOut), this,
                               [this] { report({.error = "Request timeout"}); });
    }

private:
    // `room` is what the body may still grow by, and it shrinks even when the body is not kept.
    // With a limit of 100 bytes, chunks of 60 and 40 pass, and one more byte ends the transfer.
    void read() {
        const QByteArray chunk = wire.readAll();
        if (std::cmp_greater(chunk.size(), room))
            return report({.result = Result::DataProcessingError, .error = "The reply is too long"});
        room -= chunk.size();
        if (keepsBody)
            body.append(chunk.constData(), chunk.size());
    }

    void judgeRedirect(const QUrl& target) {
        // Qt waits for `redirectAllowed` before it follows. Plain http is accepted only from a
        // request that began as http on this machine and has not been through https since: a hop
        // from loopback to https and back to loopback is refused.
        if (isSecure(target) ||
            (isPlainLoopback(target) && isPlainLoopback(wire.request().url()) && !wasSecure)) {
            wasSecure = isSecure(target);
            emit wire.redirectAllowed();
        } else {
            report({.error = "Redirected to an address that is not secure"});
        }
    }

    void finish() {
        const int status = wire.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The status is judged first because Qt also sets an error for statuses such as 404. A
        // refused connection has no status, so it is reported as a connection error with status 0.
        if (status >= kFirstErrorStatus)
            report({Result::ProtocolError, status, {}, "HTTP status " + std::to_string(status)});
        else if (wire.error() != QNetworkReply::NoError)
            report({Result::ConnectionError, status, {}, wire.errorString().toStdString()});
        else
            report({Result::Success, status, std::move(body)});
    }

    /// Only the first outcome counts.
    void report(HttpReply reply) {
        // The listener is emptied as it is called, so a timer that fires before the deferred
        // deletion finds nothing to call.
        if (listener)
            std::exchange(listener, {})(std::move(reply));
        wire.disconnect(this);
        wire.deleteLater();
    }

    QNetworkReply& wire;
    std::size_t room;
    bool keepsBody;
    bool wasSecure = false;
    std::string body;
    Http::Listener listener;
};

} // namespace

class QtHttp::Worker {
public:
    explicit Worker(const std::string& caFile) : caFile(QString::fromStdString(caFile)) {
        onWorkerThread->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, onWorkerThread, &QObject::deleteLater);
        thread.start();
        // This is queued ahead of every request, so the first ones wait until the start is over,
        // and the main thread does not.
        QMetaObject::invokeMethod(onWorkerThread, quickStart::await);
    }
    // Once the thread has stopped, nothing more can be posted to `onMainThread`, and destroying
    // that object discards the replies still queued for it.
    ~Worker() {
        thread.quit();
        thread.wait();
    }

    void send(HttpRequest request, Listener listener) {
        const long id = ++sent;
        // The listener stays in the main thread's map and only its number crosses over, so it is
        // called and destroyed on the main thread.
        listeners[id] = std::move(listener);
        QMetaObject::invokeMethod(onWorkerThread, [this, id, request = std::move(request)] {
            transfer(request, [this, id, digest = request.digest](HttpReply reply) {
                // The digest runs here, on the worker thread, so that heavy work on the body does
                // not hold up the main thread.
                if (digest && reply.succeeded())
                    digest(reply.body);
                QMetaObject::invokeMethod(&onMainThread, [this, id, reply = std::move(reply)]() mutable {
                    // The entry leaves the map before the call, so the listener may itself send
                    // another request.
                    listeners.extract(id).mapped()(std::move(reply));
                });
            });
        });
    }

private:
    void transfer(const HttpRequest& request, Listener listener) {
        const QUrl url(QString::fromStdString(request.url));
        if (!isSecure(url) && !isPlainLoopback(url))
            return listener({.error = "Only https is spoken, and http to this machine"});

        QNetworkRequest head(url);
        head.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::UserVerifiedRedirectPolicy);
        head.setMaximumRedirectsAllowed(kMostRedirects);
        // This limits a pause in the traffic, not the whole transfer, which the request's own
        // `timeOut` bounds.
        head.setTransferTimeout(static_cast<int>(kLongestSilence.count()));
        for (const auto& [name, value] : request.headers)
            head.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (isSecure(url) && !caFile.isEmpty())
            head.setSslConfiguration(withExtraAuthorities());

        // A body that is present makes a POST, even when it is empty.
        QNetworkReply* wire = request.body ? network().post(head, QByteArray::fromStdString(*request.body))
                                           : network().get(head);
        new Transfer(*wire, request, std::move(listener));
    }

    // Made on the worker thread at the first transfer, since a manager must be used on the thread
    // it lives on. Its parent is deleted there too, and it owns the proxy factory.
    QNetworkAccessManager& network() {
        if (!manager) {
            manager = new QNetworkAccessManager(onWorkerThread);
            manager->setProxyFactory(new NoProxyForThisMachine);
        }
        return *manager;
    }

    // The certificates are read once and kept, as loading them is slow. The system's are included
    // because `setCaCertificates` replaces the whole list.
    const QSslConfiguration& withExtraAuthorities() {
        if (!tls) {
            tls = QSslConfiguration::defaultConfiguration();
            tls->setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                   QSslCertificate::fromPath(caFile));
        }
        return *tls;
    }

    // The main thread's.
    QObject onMainThread;
    std::map<long, Listener> listeners;
    long sent = 0;

    // The worker thread's.
    QThread thread;
    QObject* onWorkerThread = new QObject;
    const QString caFile;
    QNetworkAccessManager* manager = nullptr;
    std::optional<QSslConfiguration> tls;
};

QtHttp::QtHttp(std::string caFile) : caFile(std::move(caFile)) {}

QtHttp::~QtHttp() = default;

void QtHttp::send(HttpRequest request, Listener listener) {
    if (!worker)
        worker = std::make_unique<Worker>(caFile);
    worker->send(std::move(request), std::move(listener));
}

// Tells only that some link other than loopback is up, not that a server can be reached through
// it.
bool QtHttp::reachable() const {
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

} // namespace morqi
