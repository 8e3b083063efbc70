#include "platform/desktop/QtWebViews.h"

#include "platform/Log.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <unistd.h>

// Exported by Qt for the web engine, but declared in no public header.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace morqi {
namespace {

/// The engine reads its switches from the environment when it starts.
void configureEngine() {
    QByteArray switches = "--disable-background-networking --disable-component-update --no-pings";
    if (QQuickWindow::sceneGraphBackend() == "software")
        switches += " --disable-gpu";
    // Its sandbox refuses to run as root.
    if (::geteuid() == 0)
        switches += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", switches);
    // It would print all its switches on the player's terminal.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}

/// The engine insists on a shared OpenGL context even where it uses none. Under the software renderer that
/// is made only now, because it loads the emulated driver.
void shareContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
}

class QtWebView final : public WebView {
public:
    explicit QtWebView(QQuickItem& holder) : holder(holder) {}

    void setMargins(Margins wanted) override {
        margins = wanted;
        place();
    }
    void setVisible(bool wanted) override {
        visible = wanted;
        place();
    }
    void load(const std::string& url) override {
        asked = true;
        if (item || build())
            QMetaObject::invokeMethod(item.get(), "open", Q_ARG(QString, QString::fromStdString(url)));
    }
    Page page() const override {
        if (!item)
            return asked ? Page::Failed : Page::Blank;
        return read("failed").toBool()   ? Page::Failed
               : read("loaded").toBool() ? Page::Loaded
                                         : Page::Loading;
    }
    std::string url() const override { return read("address").toString().toStdString(); }
    int onJS_count() const override { return read("messageCount").toInt(); }
    std::string onJS_massage() const override { return read("lastMessage").toString().toStdString(); }

private:
    QVariant read(const char* property) const { return item ? item->property(property) : QVariant(); }

    bool build() {
        configureEngine();
        shareContext();
        QQmlComponent blueprint(qmlEngine(&holder), QUrl("qrc:/MorQi/web/WebPage.qml"));
        item.reset(qobject_cast<QQuickItem*>(blueprint.create()));
        if (!item) {
            console::error("there is no web view: " + blueprint.errorString().trimmed().toStdString());
            return false;
        }
        item->setParentItem(&holder);
        place();
        return true;
    }

    void place() const {
        if (!item)
            return;
        item->setPosition(QPointF(margins.left, margins.top));
        item->setSize(holder.size() - QSizeF(margins.left + margins.right, margins.top + margins.bottom));
        item->setVisible(visible);
    }

    QQuickItem& holder;
    std::unique_ptr<QQuickItem> item;
    Margins margins;
    bool visible = false;
    bool asked = false;
};

} // namespace

std::unique_ptr<WebView> QtWebViews::addTo(QQuickItem& holder) {
    return std::make_unique<QtWebView>(holder);
}

} // namespace morqi
