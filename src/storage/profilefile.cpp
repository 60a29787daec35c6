#include "profilefile.h"

#include "fileaccess.h"
#include "windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <ctime>

namespace yw {

namespace {

// File times on this platform advance by a clock tick, on some file systems
// by two seconds: a change within this much of a read may not show in the
// time, so such a file is read again.
constexpr qint64 TimeGrainNs = 2'000'000'000;

qint64 NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The section name of a "[name]" line, or a null text for any other line.
QString SectionOf(const QString &line)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return {};
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    return text.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// Splits a "key=value" line; false for comments and lines without "=".
bool SplitKeyLine(const QString &line, QString &key, QString &value)
{
    const QString text = line.trimmed();
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('[')) || equals < 0)
        return false;
    key = text.left(equals).trimmed();
    value = text.mid(equals + 1).trimmed();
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

// Puts one key line in place inside the lines of a file.
void SetKeyLine(QStringList &lines, const QString &section, const QString &key, const QString &value)
{
    const QString keyLine = key + QLatin1Char('=') + SafeValue(value);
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
        lines.append(QString());
    lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines.append(keyLine);
}

bool IsUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

bool ProfileFile::ReadText(const QString &path, Text &text)
{
    text = {};
    if (!QFileInfo::exists(path))
        return true;
    QByteArray content;
    if (!ReadWholeFile(path, MaxFileSize, content))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(content);
    if (utf8.hasError()) {
        decoded = DecodeWindows1252(content);
        text.windows1252 = true;
    }
    text.lines = decoded.split(QLatin1Char('\n'));
    if (!text.lines.isEmpty() && text.lines.constLast().isEmpty())
        text.lines.removeLast();
    for (QString &line : text.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return true;
}

const ProfileFile::Text *ProfileFile::current() const
{
    const FileStamp stamp = FileStamp::of(m_path);
    const bool same = m_kept && stamp == m_stamp && m_stamp.modifiedNs < m_readAtNs - TimeGrainNs;
    if (!same) {
        // The stamp is taken before reading: a change while reading makes
        // the next stamp differ, never the other way round.
        m_stamp = stamp;
        m_readAtNs = NowNs();
        m_readable = ReadText(m_path, m_text);
        m_kept = true;
    }
    return m_readable ? &m_text : nullptr;
}

QString ProfileFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Text *text = current();
    if (!text)
        return defaultValue;
    bool inSection = false;
    for (const QString &line : text->lines) {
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

bool ProfileFile::writeStrings(const QString &section, const KeyValues &keyValues) const
{
    Text text;
    if (!ReadText(m_path, text))
        return false;
    for (const auto &[key, value] : keyValues)
        SetKeyLine(text.lines, section, key, value);
    const QString joined = text.lines.isEmpty() ? QString() : text.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (text.windows1252 && IsWindows1252(joined)) {
        // Kept in the code page only while it still reads as the code page:
        // once the line that was not UTF-8 is replaced, the bytes left may
        // well be UTF-8, and every accented letter would read as another.
        const QByteArray encoded = EncodeWindows1252(joined);
        if (!IsUtf8(encoded))
            return writeWhole(encoded);
    }
    return writeWhole(joined.toUtf8());
}

bool ProfileFile::writeWhole(const QByteArray &content) const
{
    m_kept = false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    return ReplaceFile(m_path, content) == WriteResult::Ok;
}

} // namespace yw
