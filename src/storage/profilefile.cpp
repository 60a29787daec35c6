#include "profilefile.h"

#include "fileaccess.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yw {

namespace {

// The file's lines without their line ends; false when it cannot be read
// (a missing file reads as no lines).
bool ReadLines(const QString &path, QByteArrayList &lines)
{
    lines.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!QFileInfo(path).isFile() || file.size() > ProfileFile::MaxFileSize
        || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.read(ProfileFile::MaxFileSize + 1);
    if (content.size() > ProfileFile::MaxFileSize)
        return false;
    lines = content.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return true;
}

// The section name of a "[name]" line, or a null text for any other line.
QString SectionOf(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith('['))
        return {};
    const qsizetype close = text.indexOf(']');
    return QString::fromUtf8(text.mid(1, close < 0 ? -1 : close - 1)).trimmed();
}

// Splits a "key=value" line; false for comments and lines without "=".
bool SplitKeyLine(const QByteArray &line, QString &key, QString &value)
{
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    if (text.startsWith(';') || text.startsWith('[') || equals < 0)
        return false;
    key = QString::fromUtf8(text.left(equals)).trimmed();
    value = QString::fromUtf8(text.mid(equals + 1)).trimmed();
    return true;
}

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString SafeValue(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

QString ProfileFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    QByteArrayList lines;
    if (!ReadLines(m_path, lines))
        return defaultValue;
    bool inSection = false;
    for (const QByteArray &line : std::as_const(lines)) {
        const QString name = SectionOf(line);
        if (!name.isNull()) {
            inSection = SameName(name, section);
            continue;
        }
        QString lineKey, value;
        if (inSection && SplitKeyLine(line, lineKey, value) && SameName(lineKey, key))
            return value.left(MaxValueLength);
    }
    return defaultValue;
}

bool ProfileFile::writeString(const QString &section, const QString &key, const QString &value) const
{
    return writeStrings(section, {{key, value}});
}

namespace {

// Puts one key line in place inside the lines of a file.
void SetKeyLine(QByteArrayList &lines, const QString &section, const QString &key, const QString &value)
{
    const QByteArray keyLine = (key + QLatin1Char('=') + SafeValue(value)).toUtf8();
    qsizetype sectionStart = -1;   // line after the section's heading
    qsizetype insertAt = -1;       // after the section's last non-blank line
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = SectionOf(lines[i]);
        if (!name.isNull()) {
            if (sectionStart >= 0)
                break;
            if (SameName(name, section))
                sectionStart = insertAt = i + 1;
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString lineKey, lineValue;
        if (SplitKeyLine(lines[i], lineKey, lineValue) && SameName(lineKey, key)) {
            lines[i] = keyLine;
            return;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }
    if (sectionStart >= 0) {
        lines.insert(insertAt, keyLine);
        return;
    }
    if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
        lines.append(QByteArray());
    lines.append(('[' + section + ']').toUtf8());
    lines.append(keyLine);
}

} // namespace

bool ProfileFile::writeStrings(const QString &section, const KeyValues &keyValues) const
{
    QByteArrayList lines;
    if (!ReadLines(m_path, lines))
        return false;
    for (const auto &[key, value] : keyValues)
        SetKeyLine(lines, section, key, value);
    QByteArray content;
    for (const QByteArray &line : std::as_const(lines))
        content += line + "\r\n";
    return writeWhole(content);
}

bool ProfileFile::writeWhole(const QByteArray &content) const
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return ReplaceFile(m_path, content) == WriteResult::Ok;
}

} // namespace yw
