#pragma once
// The system's notifications, which reach the player whether or not the game is running.

#include "platform/Clock.h"

#include <string>

namespace morqi {

struct NotificationChannel {
    static constexpr int kHighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

/// It is shown once, and goes when it is tapped.
struct Notification {
    // Plain text, whatever it holds.
    std::string title;
    std::string text;
    LocalTime fireTime;
    std::string channel;
    // Drawings of assets/art/notices.
    std::string smallIcon;
    std::string largeIcon;
    int badge = 0; ///< the number on the game's icon, on systems that show one
};

/// No operation waits for the system.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Whether the system lets the game post notifications.
    virtual bool areEnabled() const = 0;
    /// The answer shows in `areEnabled` when it has come.
    virtual void requestPermission() = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;

    /// Gives the notification's id.
    virtual int schedule(const Notification& notification) = 0;
    /// Those that are pending and those that are shown, earlier runs' included. It costs nothing when there
    /// are none.
    virtual void cancelAll() = 0;
};

} // namespace morqi
