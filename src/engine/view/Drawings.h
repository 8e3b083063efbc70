#pragma once
// What the scene may ask about a drawing before it shows it.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace morqi::view {

class Drawings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Those of the named groups that the drawing has, each with its bounds in the drawing's frame.
    Q_INVOKABLE QVariantMap groupsOf(const QString& file, const QStringList& names) const;
};

} // namespace morqi::view
