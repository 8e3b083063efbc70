#pragma once
// A character model: a drawing in layers that named parameters drive.

#include "engine/view/Node.h"

#include <QQmlParserStatus>

namespace morqi::view {

/// One named parameter of a rig.
class Param : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString name MEMBER name NOTIFY declared)
    Q_PROPERTY(bool momentary MEMBER momentary NOTIFY declared)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal amount READ amount NOTIFY valueChanged)
    Q_PROPERTY(bool on READ on NOTIFY onChanged)

public:
    static constexpr qreal kHidden = -30;
    static constexpr qreal kShown = 30;

    using QObject::QObject;
    ~Param() override;

    const QString& id() const { return name; }
    qreal value() const { return current; }
    void setValue(qreal value);
    qreal amount() const { return qBound(0.0, (current - kHidden) / (kShown - kHidden), 1.0); }
    bool on() const { return current > kHidden; }

    /// A rule's write. A momentary parameter keeps it only for as long as it is written on every frame.
    void drive(qreal value);
    /// The frame's end: lets go of the momentary parameters that no rule wrote.
    static void releaseUndriven();

signals:
    void declared();
    void valueChanged();
    void onChanged();

private:
    void classBegin() override {}
    void componentComplete() override { rest = current; }

    QString name;
    bool momentary = false;
    bool driven = false;
    qreal current = kHidden;
    qreal rest = kHidden;
};

class Rig : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap pose READ pose WRITE setPose NOTIFY poseChanged)

public:
    using Node::Node;

    /// Null when the rig declares no such parameter.
    Param* parameter(const QString& name);

    QVariantMap pose() const { return posed; }
    void setPose(const QVariantMap& pose);

signals:
    void poseChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;

private:
    void collect(QObject& object);
    void strike(const QVariantMap& pose);

    QHash<QString, Param*> parameters;
    QVariantMap posed;
    bool poseIsDue = false;
    QVariantMap beforePose; ///< the values that the pose replaced
};

} // namespace morqi::view
