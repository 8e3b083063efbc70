#pragma once
// What the scene may read of the game's data: its texts and its tables.

#include "platform/Texts.h"

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace morqi::view {

/// Lets the scene name a font made of installed families as if it were one: each letter is drawn by the
/// first of them that has it. A text's font names a single family, and this is how it gets a second. Call it
/// before the scene is built.
void composeFont(const std::string& name, const std::vector<std::string>& families);

/// The texts in the player's language, and the font to set them in.
class Words : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString font MEMBER font CONSTANT)
    Q_PROPERTY(int language READ languageIndex CONSTANT)

public:
    Words(const Texts& texts, Language language, QString font)
        : texts(texts), language(language), font(std::move(font)) {}

    Q_INVOKABLE QString of(const QString& key) const;
    int languageIndex() const { return static_cast<int>(language); }

private:
    const Texts& texts;
    Language language;
    QString font;
};

/// The tables of assets/data, each parsed when it is first asked for.
class TableReader : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tables)
    QML_SINGLETON

public:
    Q_INVOKABLE QJSValue of(const QString& name);

private:
    QHash<QString, QJSValue> parsed;
};

} // namespace morqi::view
