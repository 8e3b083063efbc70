#pragma once
// The clock of ambient motion: bubbles, weed, a tail's beat.

#include <QQuickItem>

namespace morqi::view {

/// Counts seconds at its own rate, and only while it can be seen.
class Beat : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal time MEMBER time NOTIFY timeChanged)
    Q_PROPERTY(qreal rate MEMBER rate NOTIFY settingsChanged)
    Q_PROPERTY(qreal speed MEMBER speed NOTIFY settingsChanged)
    Q_PROPERTY(bool running MEMBER running NOTIFY settingsChanged)

public:
    explicit Beat(QQuickItem* parent = nullptr);
    ~Beat() override;

    static void advanceAll(qreal seconds);

signals:
    void timeChanged();
    void settingsChanged();

private:
    void advance(qreal seconds);

    qreal time = 0;
    qreal rate = 60;
    qreal speed = 1;
    bool running = true;
    qreal uncounted = 0; ///< seconds since the last tick
    qreal nextTick;      ///< how far the next tick has come, 0 to 1
};

} // namespace morqi::view
