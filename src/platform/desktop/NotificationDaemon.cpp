#include "platform/desktop/NotificationDaemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace morqi::notificationDaemon {
namespace {

constexpr int kPatienceMs = 10'000;
constexpr uchar kLowUrgency = 0, kNormalUrgency = 1;
/// The player may be away for hours.
constexpr int kUntilDismissed = 0;

QDBusMessage ask(const QDBusMessage& question) {
    return QDBusConnection::sessionBus().call(question, QDBus::Block, kPatienceMs);
}

/// Names this run of the daemon: no other bus has this id, and on this bus no address is given out twice.
/// Empty when there is no daemon.
std::string currentDaemon() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return {};
    const QDBusReply<QString> busId = bus->call("GetId");
    const QDBusReply<QString> address = bus->serviceOwner(kService);
    return address.isValid() ? (busId.value() + address.value()).toStdString() : "";
}

/// Some daemons read the text as markup, and it holds a name that the player chose.
QString plainBody(const std::string& text) {
    const QDBusReply<QStringList> capabilities = ask(request("GetCapabilities"));
    const bool readsMarkup = !capabilities.isValid() || capabilities.value().contains("body-markup");
    const QString body = QString::fromStdString(text);
    return readsMarkup ? body.toHtmlEscaped() : body;
}

} // namespace

QDBusMessage request(const QString& method) {
    return QDBusMessage::createMethodCall(kService, "/org/freedesktop/Notifications", kService, method);
}

AlertReceipt post(const Alert& alert) {
    QVariantMap hints{{"urgency", QVariant::fromValue(alert.important ? kNormalUrgency : kLowUrgency)}};
    if (!alert.largeIcon.empty())
        hints["image-path"] = QString::fromStdString(alert.largeIcon);

    constexpr uint kReplacesNone = 0;
    const QDBusReply<uint> number =
        ask(request("Notify") << "MorQi" << kReplacesNone << QString::fromStdString(alert.smallIcon)
                              << QString::fromStdString(alert.title) << plainBody(alert.text) << QStringList()
                              << hints << kUntilDismissed);
    return number.isValid() ? AlertReceipt{alert.key, currentDaemon(), number} : AlertReceipt{alert.key};
}

void withdraw(const AlertReceipt& receipt) {
    // To a later daemon the same number may be another program's notification.
    if (!receipt.daemon.empty() && receipt.daemon == currentDaemon())
        ask(request("CloseNotification") << receipt.number);
}

} // namespace morqi::notificationDaemon
