#include "platform/desktop/DesktopDevice.h"

#include "platform/FileDescriptor.h"
#include "platform/Log.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

#include <utility>

namespace morqi {
namespace {

/// The player's first choice, such as "ja_JP.UTF-8" or "zh-Hant". LANGUAGE may list several.
QString preferredLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LANG"})
        if (const auto names = qEnvironmentVariable(variable).split(':', Qt::SkipEmptyParts); !names.empty())
            return names.first();
    return {};
}

Language languageOf(const QString& locale) {
    static const QRegularExpression separator("[-_.@]");
    const QStringList tags = locale.toLower().split(separator);
    if (tags.first() == "ja")
        return Language::Japanese;
    if (tags.first() != "zh")
        return Language::English;
    // A script, which comes before the region, says more than the region does.
    const bool traditional = QStringList{"hant", "tw", "hk", "mo"}.contains(tags.value(1));
    return traditional ? Language::TraditionalChinese : Language::SimplifiedChinese;
}

bool outOfSight(const QWindow& window) {
    return !window.isVisible() || window.windowStates().testFlag(Qt::WindowMinimized) ||
           QGuiApplication::applicationState() == Qt::ApplicationSuspended;
}

/// While it lives our error stream leads nowhere, and so for good does that of any program started meanwhile.
class MutedErrors {
public:
    MutedErrors() { ::dup2(FileDescriptor("/dev/null", O_WRONLY).get(), STDERR_FILENO); }
    ~MutedErrors() { ::dup2(original.get(), STDERR_FILENO); }

private:
    const FileDescriptor original{::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

/// An address may hold the locker key, and Qt and the desktop's launcher print one that they cannot open.
bool openQuietly(const QUrl& url) {
    const MutedErrors muted;
    return QDesktopServices::openUrl(url);
}

} // namespace

DesktopDevice::DesktopDevice(std::string appVersion, std::string launchLink)
    : version(std::move(appVersion)), link(isDeepLink(launchLink) ? std::move(launchLink) : std::string()) {
    qApp->installEventFilter(this);
}

bool DesktopDevice::isDeepLink(std::string_view text) {
    return QString::fromUtf8(text).startsWith("morqi://", Qt::CaseInsensitive);
}

void DesktopDevice::watch(QWindow& window) {
    const auto updatePause = [this, &window] {
        if (const bool now = outOfSight(window); std::exchange(paused, now) != now)
            pauseChanged.raise(now);
    };
    // A window is given its state just before it is first shown, and that moment is no pause.
    const auto updateIfShown = [&window, updatePause] {
        if (window.isVisible())
            updatePause();
    };
    const auto updateFocus = [this, &window] {
        if (const bool now = window.isActive(); std::exchange(focused, now) != now)
            focusChanged.raise(now);
    };
    // The connections end with the device or with the window, whichever goes first.
    auto* context = new QObject(this);
    connect(&window, &QObject::destroyed, context, [context] { delete context; });
    connect(&window, &QWindow::visibleChanged, context, updatePause);
    connect(&window, &QWindow::windowStateChanged, context, updateIfShown);
    connect(qApp, &QGuiApplication::applicationStateChanged, context, updateIfShown);
    connect(&window, &QWindow::activeChanged, context, updateFocus);
}

Language DesktopDevice::language() const {
    return languageOf(preferredLocale());
}

void DesktopDevice::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void DesktopDevice::openInBrowser(const std::string& url) {
    if (const QUrl address(QString::fromStdString(url)); !openQuietly(address))
        console::error("no browser could open " + address.toString(QUrl::RemoveQuery).toStdString());
}

bool DesktopDevice::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::FileOpen)
        return false;
    const std::string url = static_cast<QFileOpenEvent*>(event)->url().toEncoded().toStdString();
    if (!isDeepLink(url))
        return false;
    deepLinkActivated.raise(url);
    return true;
}

} // namespace morqi
