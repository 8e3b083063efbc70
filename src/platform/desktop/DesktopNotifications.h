#pragma once
// Notifications on a Linux desktop. The game only writes its plan down; morqi-alerts carries it out.

#include "platform/Notifications.h"
#include "platform/desktop/AlertBook.h"

#include <QDBusServiceWatcher>
#include <QThreadPool>
#include <QTimer>

#include <map>

namespace morqi {

class DesktopNotifications final : public Notifications {
public:
    /// `messenger` is the path of morqi-alerts.
    DesktopNotifications(std::filesystem::path dataFolder, std::filesystem::path messenger);
    /// Waits until the plan has been handed over.
    ~DesktopNotifications() override;

    /// A desktop asks nobody's leave: it is enough that a daemon answers.
    bool areEnabled() const override { return daemonAnswers; }
    void requestPermission() override;
    void registerChannel(const NotificationChannel& channel) override;
    int schedule(const Notification& notification) override;
    void cancelAll() override;

private:
    void checkIfDaemonStartsOnDemand();
    void publish();
    void wakeMessenger() const;

    const std::filesystem::path dataFolder;
    const std::filesystem::path messenger;
    AlertBook book{dataFolder};
    std::vector<Alert> plan = book.plan();
    std::map<std::string, int> importanceOfChannel;
    int lastId = 0;

    bool daemonAnswers = false;
    QDBusServiceWatcher daemonWatcher;

    QTimer afterThisFrame; ///< so that a cancel and the plan that follows it are written as one
    QThreadPool clerk;     ///< one thread, which does the waiting for the disk
};

} // namespace morqi
