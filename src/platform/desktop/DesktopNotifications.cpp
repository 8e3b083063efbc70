/*
 * Keeps the planned alerts in memory and hands copies of the list to a background thread, which
 * writes the plan file and starts the messenger if none is at its post. Scheduling and cancelling
 * only change the list and start a timer of zero length, so changes made in one go are published
 * together. Apart from that, D-Bus replies and signals track whether a notification daemon can be
 * reached.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/Log.h"
#include "platform/desktop/NotificationDaemon.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingReply>
#include <QProcess>
#include <QUuid>

namespace morqi {
namespace {

using NameList = QDBusPendingReply<QStringList>;

// The watcher is a child of the owner, so once the owner is gone a late reply calls no listener.
void whenAnswered(const QDBusPendingCall& call, QObject& owner,
                  std::function<void(const NameList&)> listener) {
    auto* watcher = new QDBusPendingCallWatcher(call, &owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, listener = std::move(listener)] {
        listener(*watcher);
        watcher->deleteLater();
    });
}

} // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path dataFolder, std::filesystem::path messenger)
    : dataFolder(std::move(dataFolder)), messenger(std::move(messenger)),
      daemonWatcher(notificationDaemon::kService, QDBusConnection::sessionBus()) {
    QObject::connect(&daemonWatcher, &QDBusServiceWatcher::serviceRegistered,
                     [this] { daemonAnswers = true; });
    QObject::connect(&daemonWatcher, &QDBusServiceWatcher::serviceUnregistered,
                     [this] { checkIfDaemonStartsOnDemand(); });

    // With one thread the jobs run in the order they were started, so an older plan cannot
    // overwrite a newer one.
    clerk.setMaxThreadCount(1);
    afterThisFrame.setSingleShot(true);
    afterThisFrame.callOnTimeout([this] { publish(); });
}

DesktopNotifications::~DesktopNotifications() {
    if (afterThisFrame.isActive())
        publish();
    // The jobs use this object's book and paths, so they must end before the members go.
    clerk.waitForDone();
}

void DesktopNotifications::requestPermission() {
    whenAnswered(QDBusConnection::sessionBus().asyncCall(notificationDaemon::request("GetCapabilities")),
                 daemonWatcher,
                 [this](const NameList& capabilities) { daemonAnswers = capabilities.isValid(); });
}

/// Some daemons leave whenever they are idle, and the bus brings them back for the next notification.
void DesktopNotifications::checkIfDaemonStartsOnDemand() {
    whenAnswered(QDBusConnection::sessionBus().interface()->asyncCall("ListActivatableNames"), daemonWatcher,
                 [this](const NameList& names) {
                     daemonAnswers = names.isValid() && names.value().contains(notificationDaemon::kService);
                 });
}

void DesktopNotifications::registerChannel(const NotificationChannel& channel) {
    importanceOfChannel[channel.id] = channel.importance;
}

// The key is random because the plan outlives the process while lastId starts again at 0: the
// messenger takes a key that has a receipt as already posted. A channel not yet registered counts
// as importance 0.
int DesktopNotifications::schedule(const Notification& notification) {
    plan.push_back({
        .key = QUuid::createUuid().toString(QUuid::Id128).toStdString(),
        .due = notification.fireTime.instant,
        .title = notification.title,
        .text = notification.text,
        .important = importanceOfChannel[notification.channel] >= NotificationChannel::kHighImportance,
        .smallIcon = book.iconFile(notification.smallIcon),
        .largeIcon = book.iconFile(notification.largeIcon),
    });
    afterThisFrame.start();
    return ++lastId;
}

void DesktopNotifications::cancelAll() {
    // The plan starts as the one read from disk, so this also cancels alerts of an earlier run.
    if (plan.empty())
        return;
    plan.clear();
    afterThisFrame.start();
}

void DesktopNotifications::publish() {
    clerk.start([this, alerts = plan] {
        for (const Alert& alert : alerts) {
            book.exportIcon(alert.smallIcon);
            book.exportIcon(alert.largeIcon);
        }
        // The icons come first, since a messenger at its post may act on the new plan at once.
        book.write(alerts);
        wakeMessenger();
    });
}

/// A messenger that is at its post sees the new plan by itself.
void DesktopNotifications::wakeMessenger() const {
    // The claim is only a test: the temporary releases it before the new process starts, which
    // would otherwise find the post taken and return.
    if (!book.claimPost())
        return;
    QProcess process;
    process.setProgram(QString::fromStdString(messenger));
    process.setArguments({QString::fromStdString(dataFolder)});
    // It outlives the game, so it must keep neither a terminal nor a pipe open.
    process.setWorkingDirectory("/");
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached())
        console::error("cannot start " + messenger.string() + ", so no alert will be posted");
}

} // namespace morqi
