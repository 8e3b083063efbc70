// The least that a Qt Quick program can be: the yardstick for the game's start and its memory.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick; Window { width: 540; height: 960; visible: true; color: 'teal' }");
    return QGuiApplication::exec();
}
