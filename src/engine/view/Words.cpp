#include "engine/view/Words.h"

#include "platform/Assets.h"

#include <QFont>
#include <QJSEngine>

namespace morqi::view {

void composeFont(const std::string& name, const std::vector<std::string>& families) {
    // A family that is not installed is looked for among its substitutes, in their order, and a letter that
    // the first one lacks among the others.
    QStringList list;
    for (const std::string& family : families)
        list.append(QString::fromStdString(family));
    QFont::insertSubstitutions(QString::fromStdString(name), list);
}

QString Words::of(const QString& key) const {
    try {
        return QString::fromStdString(texts.get(key.toStdString(), language));
    } catch (const std::exception& error) {
        qWarning("Words: %s", error.what());
        return key;
    }
}

QJSValue TableReader::of(const QString& name) {
    if (!parsed.contains(name)) {
        try {
            const auto json = QString::fromStdString(assets::read("data/" + name.toStdString() + ".json"));
            parsed.insert(name,
                          qjsEngine(this)->globalObject().property("JSON").property("parse").call({json}));
        } catch (const std::exception& error) {
            qWarning("Tables: %s", error.what());
        }
    }
    return parsed.value(name);
}

} // namespace morqi::view
