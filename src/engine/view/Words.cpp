#include "engine/view/Words.h"

#include "platform/Assets.h"

#include <QJSEngine>

namespace morqi::view {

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
