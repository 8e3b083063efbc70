#pragma once
// The most memory that a running process has held.

#include <QFile>

namespace morqi {

inline double peakMegabytesOf(qint64 processId) {
    QFile status(QString("/proc/%1/status").arg(processId));
    status.open(QIODevice::ReadOnly);
    const QString text = status.readAll();
    return text.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

} // namespace morqi
