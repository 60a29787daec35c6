// Splits a test-container script line into words and turns argument words
// into call values.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace Zorv {

struct ScriptWord {
    QString text;
    bool quoted = false;
};

// Words separated by blanks; "quoted text" keeps blanks, "" inside it is
// one quote. Returns false (with a message) for an unclosed quote.
bool splitScriptLine(const QString &line, QList<ScriptWord> *words, QString *error);

// An argument word: integer, True/False, quoted text, picture:PATH or "-"
// for an omitted optional argument. Returns false with a message when the
// word is none of these.
bool scriptArgument(const ScriptWord &word, QVariant *value, QString *error);

// A dispatch id (decimal or 0x hex) or a member name.
struct MemberRef {
    std::optional<qint32> id;
    QString name;
};
MemberRef scriptMember(const QString &word);

// A result value as the container prints it.
QString formatValue(const QVariant &value);

} // namespace Zorv
