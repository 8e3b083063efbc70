#pragma once
// The bend that runs along a swimming body or a swaying plant.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace morqi::view {

/// A travelling sine that grows from nothing at `from` to its full amplitude at `to`.
class Wave : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qt::Orientation axis MEMBER axis NOTIFY changed)
    Q_PROPERTY(qreal from MEMBER from NOTIFY changed)
    Q_PROPERTY(qreal to MEMBER to NOTIFY changed)
    Q_PROPERTY(qreal amplitude MEMBER amplitude NOTIFY changed)
    Q_PROPERTY(qreal cycles MEMBER cycles NOTIFY changed)
    Q_PROPERTY(qreal phase MEMBER phase NOTIFY changed)
    Q_PROPERTY(qreal curl MEMBER curl NOTIFY changed)

public:
    using QObject::QObject;

    Qt::Orientation runsAlong() const { return axis; }
    /// Whether anything between the two positions along the axis is shifted at all.
    bool reaches(qreal first, qreal last) const { return progress(first) > 0 || progress(last) > 0; }
    /// The sideways shift at a position along the axis.
    Q_INVOKABLE qreal shiftAt(qreal position) const;

signals:
    void changed();

private:
    qreal progress(qreal position) const;

    Qt::Orientation axis = Qt::Horizontal;
    qreal from = 0;
    qreal to = 1;
    qreal amplitude = 0;
    qreal cycles = 1;
    qreal phase = 0;
    qreal curl = 0;
};

} // namespace morqi::view
