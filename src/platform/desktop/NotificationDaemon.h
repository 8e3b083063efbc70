#pragma once
// The desktop's notification daemon, on the session bus.

#include "platform/desktop/AlertBook.h"

#include <QDBusMessage>

namespace morqi::notificationDaemon {

inline const QString kService = "org.freedesktop.Notifications";

QDBusMessage request(const QString& method);

// These two wait for the answer, so the game leaves them to its messenger.
AlertReceipt post(const Alert& alert);
void withdraw(const AlertReceipt& receipt);

} // namespace morqi::notificationDaemon
