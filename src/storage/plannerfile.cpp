/*
 * Byte helpers for the planner layout. PlannerFileReader holds the whole content and a position.
 * nextLine cuts at LF and drops a trailing CR; readLine gives raw lines; ReadNextValue skips label
 * lines and flags reading past the end. The free functions split fields, escape note line breaks,
 * read and format number lines, test the header and trim spaces.
 */
#include "plannerfile.h"

#include <limits>

// Lines, fields, number lines and note escaping of the planner file layout.

namespace yw {

PlannerFileReader::PlannerFileReader(QByteArray content)
    : m_content(std::move(content))
{
}

bool PlannerFileReader::atEnd() const
{
    return m_pos >= m_content.size();
}

QByteArrayView PlannerFileReader::nextLine()
{
    const QByteArrayView all(m_content);
    // A last line without LF runs to the content's end, and the position moves past it, so atEnd
    // turns true.
    qsizetype end = all.indexOf('\n', m_pos);
    const qsizetype next = end < 0 ? all.size() : end + 1;
    if (end < 0)
        end = all.size();
    QByteArrayView line = all.sliced(m_pos, end - m_pos);
    if (line.endsWith('\r'))
        line.chop(1);
    m_pos = next;
    return line;
}

bool PlannerFileReader::readLine(QByteArray &line)
{
    if (atEnd())
        return false;
    line = nextLine().toByteArray();
    return true;
}

QByteArray PlannerFileReader::ReadNextValue()
{
    while (!atEnd()) {
        const QByteArrayView line = nextLine();
        if (line.startsWith(LabelMarker))
            continue;
        // The last line of a file is never a value the layout expects there.
        return atEnd() ? QByteArray() : line.toByteArray();
    }
    // Set only when no non-label line remains; a value on the file's last line returns empty
    // without setting it.
    m_endedEarly = true;
    return {};
}

QList<QByteArray> SplitFields(int count, QByteArrayView text, char separator)
{
    QList<QByteArray> fields;
    // A count below 1 still yields one field, the whole text, from the final append.
    fields.reserve(qMax(count, 1));
    qsizetype pos = 0;
    bool rest = true;   // text remains for the next field
    // SplitFields(2, "a\xFEb\xFEc") gives "a", "b\xFEc"; SplitFields(3, "a\xFEb") gives "a", "b",
    // "".
    for (int i = 1; i < count; ++i) {
        const qsizetype at = rest ? text.indexOf(separator, pos) : -1;
        if (at >= 0) {
            fields.append(text.sliced(pos, at - pos).toByteArray());
            pos = at + 1;
        } else {
            fields.append(rest ? text.sliced(pos).toByteArray() : QByteArray());
            rest = false;
        }
    }
    fields.append(rest ? text.sliced(pos).toByteArray() : QByteArray());
    return fields;
}

QByteArray EscapeNoteText(QByteArray text)
{
    // 0E and 0B stand in for CR and LF, so a note fits on one line.
    return text.replace('\r', '\x0E').replace('\n', '\x0B');
}

QByteArray UnescapeNoteText(QByteArray text)
{
    return text.replace('\x0B', '\n').replace('\x0E', '\r');
}

long long ReadNumber(QByteArrayView line)
{
    constexpr long long Max = std::numeric_limits<int>::max();
    constexpr long long Min = std::numeric_limits<int>::min();
    qsizetype i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+'))
        negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        value = qMin(value * 10 + (line[i] - '0'), Max + 1);
    return negative ? qMax(-value, Min) : qMin(value, Max);
}

QByteArray FormatNumber(long long value)
{
    QByteArray out = QByteArray::number(value);
    // Non-negative values get a leading space: 12 gives " 12 ", -3 gives "-3 ".
    if (value >= 0)
        out.prepend(' ');
    return out.append(' ');
}

bool HasPlannerHeader(QByteArrayView firstLine)
{
    return firstLine.startsWith(PlannerHeader);
}

QString TrimSpaces(const QString &value)
{
    qsizetype start = 0;
    qsizetype end = value.size();
    // Only the space character is stripped; tabs stay.
    while (start < end && value[start] == QLatin1Char(' '))
        ++start;
    while (end > start && value[end - 1] == QLatin1Char(' '))
        --end;
    return value.sliced(start, end - start);
}

} // namespace yw
