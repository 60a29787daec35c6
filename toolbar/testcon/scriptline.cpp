/*
 * Splits a script line into words, turns a word into an argument value or a member reference by
 * number or name, and formats a result value back in the script's own notation, so that quoted
 * strings and True/False survive the round trip.
 */
#include "scriptline.h"

#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace Zorv {

bool splitScriptLine(const QString &line, QList<ScriptWord> *words, QString *error)
{
    words->clear();
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        ScriptWord word;
        if (line.at(i) == QLatin1Char('"')) {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    // A doubled quote inside a quoted word stands for one: "a""b" gives a"b.
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        word.text += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                word.text += line.at(i++);
            }
            // Words split before the unclosed one stay in the list.
            if (!closed) {
                *error = QStringLiteral("unclosed quote");
                return false;
            }
        } else {
            // An unquoted word ends only at whitespace, so quotes inside it are kept as they are.
            while (i < n && !line.at(i).isSpace())
                word.text += line.at(i++);
        }
        words->append(word);
    }
    return true;
}

bool scriptArgument(const ScriptWord &word, QVariant *value, QString *error)
{
    // A quoted word is always a string, even "True" or "12".
    if (word.quoted) {
        *value = word.text;
        return true;
    }
    const QString &t = word.text;
    if (t == QLatin1String("-")) {
        *value = QVariant();
        return true;
    }
    // True and False match in any letter case.
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
        t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        *value = t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
        return true;
    }
    if (t.startsWith(QLatin1String("picture:"))) {
        // 8 is the length of the picture: prefix.
        const QString path = t.mid(8);
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull()) {
            *error = QStringLiteral("cannot load picture %1: %2").arg(path, reader.errorString());
            return false;
        }
        *value = QIcon(QPixmap::fromImage(image));
        return true;
    }
    bool ok = false;
    // A 0x prefix in any case reads hex, so 0x1F gives 31.
    const qlonglong number = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toLongLong(&ok, 16)
                                                                                     : t.toLongLong(&ok, 10);
    if (ok) {
        *value = number;
        return true;
    }
    *error = QStringLiteral("not an argument: %1").arg(t);
    return false;
}

MemberRef scriptMember(const QString &word)
{
    bool ok = false;
    qlonglong id = word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? word.mid(2).toLongLong(&ok, 16)
                                                                              : word.toLongLong(&ok, 10);
    // Hex ids above 0x7FFFFFFF are the 32-bit patterns of negative ids.
    if (ok && id > 0x7FFFFFFFLL && id <= 0xFFFFFFFFLL)
        id -= 0x100000000LL;
    if (ok && id >= -0x80000000LL && id <= 0x7FFFFFFFLL)
        return {qint32(id), QString()};
    // A word that isn't a number, or is out of 32-bit range, is kept as a member name.
    return {std::nullopt, word};
}

QString formatValue(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.metaType().id() == QMetaType::QString) {
        QString text = value.toString();
        // Doubles the quotes, the reverse of splitScriptLine.
        text.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return value.toString();
}

} // namespace Zorv
