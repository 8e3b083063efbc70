/*
 * Looks up the bounds of named groups in a drawing and leaves out the names that have none.
 */
#include "engine/view/Drawings.h"

#include "engine/view/Raster.h"

namespace morqi::view {

QVariantMap Drawings::groupsOf(const QString& file, const QStringList& names) const {
    QVariantMap groups;
    try {
        for (const QString& name : names)
            if (const auto bounds = boundsOfGroup(file, name))
                groups.insert(name, *bounds);
    } catch (const std::exception& error) {
        // The caller still gets the groups found before the failure.
        qWarning("Drawings: %s", error.what());
    }
    return groups;
}

} // namespace morqi::view
