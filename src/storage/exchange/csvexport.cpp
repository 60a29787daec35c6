/*
 * Writes planners and leave totals as UTF-8 CSV with a byte-order mark. CsvField guards and quotes
 * each field, and AppendRow joins fields into a CR LF row. PlannerDaysCsv builds its rows from
 * bytes prepared once per date, per code and per person, and appends them directly rather than
 * through AppendRow.
 */
#include "csvexport.h"

#include "symbolcaptions.h"

#include <QHash>

#include <array>

namespace yw {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// What the common guidance on spreadsheet formula injection lists: a cell
// beginning with "=", "+", "-", "@", a tab or a carriage return. A lone "-"
// (the not-available code) is no formula.
bool RunsAsFormula(const QString &text)
{
    // Empty text cannot run as anything.
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('@')
        || first == QLatin1Char('\t') || first == QLatin1Char('\r')
        || (first == QLatin1Char('-') && text.size() > 1);
}

void AppendRow(QByteArray &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        out += CsvField(fields[i]);
    }
    out += "\r\n";
}

} // namespace

QByteArray CsvField(const QString &text)
{
    // The apostrophe is added before the quoting check, so "-5" becomes '-5, while a lone "-"
    // stays as it is.
    const QString value = RunsAsFormula(text) ? QLatin1Char('\'') + text : text;
    QByteArray bytes = value.toUtf8();
    // Leading or trailing spaces are quoted too, so a spreadsheet keeps them. Example: He said
    // "hi" becomes "He said ""hi""".
    const bool quote = bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n')
        || (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.back() == ' '));
    if (!quote)
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

QByteArray PlannerDaysCsv(const Planner &planner)
{
    QByteArray out(ByteOrderMark);
    AppendRow(out, {QStringLiteral("Date"), QStringLiteral("Group"), QStringLiteral("Name"), QStringLiteral("Initials"),
                    QStringLiteral("Morning code"), QStringLiteral("Morning description"),
                    QStringLiteral("Afternoon code"), QStringLiteral("Afternoon description"), QStringLiteral("Note")});
    const QDate start = PlannerStartOf(planner);
    const int columns = planner.columnCount();
    // An invalid start gives a file holding only the header row.
    if (!start.isValid())
        return out;

    // Everything that repeats is turned into bytes once: the dates, each
    // code's two fields, each person's three.
    QList<QByteArray> dates;
    dates.reserve(columns);
    for (int c = 0; c < columns; ++c)
        dates << start.addDays(7 * (c / 5) + c % 5).toString(Qt::ISODate).toLatin1();
    // Indexed by the cell byte read as unsigned. Each entry begins with the comma before its code
    // field, so Empty's ",," stands for two empty fields.
    std::array<QByteArray, 256> codeFields;
    for (int code = 0; code < 256; ++code) {
        const char c = char(code);
        if (c == CellCode::Empty)
            codeFields[size_t(code)] = ",,";
        else
            codeFields[size_t(code)] = ',' + CsvField(QString(QChar::fromLatin1(c))) + ','
                + CsvField(CodeDescription(planner, c));
    }
    QHash<qint64, QString> notes;
    for (const Note &note : planner.notes)
        notes.insert(qint64(note.row) * columns + note.column, note.text);

    out.reserve(out.size() + qsizetype(planner.nameCount()) * columns * 60);
    for (int k = 0; k < planner.nameCount(); ++k) {
        const NameLine &line = planner.nameLines[k];
        if (line.isGroupHeading())
            continue;
        // Every piece begins with its own comma. Date, person, morning, afternoon, a comma and the
        // note therefore add up to the nine columns.
        const QByteArray person = ',' + CsvField(line.group.trimmed()) + ',' + CsvField(line.name.trimmed()) + ','
            + CsvField(line.initials.trimmed());
        const QByteArray morning = planner.gridDataRows.value(2 * k);
        const QByteArray afternoon = planner.gridDataRows.value(2 * k + 1);
        for (int c = 0; c < columns; ++c) {
            out += dates[c];
            out += person;
            // A cell past the end of a short row is read as a space.
            out += codeFields[static_cast<unsigned char>(c < morning.size() ? morning[c] : ' ')];
            out += codeFields[static_cast<unsigned char>(c < afternoon.size() ? afternoon[c] : ' ')];
            out += ',';
            // A planner without notes skips both lookups for every cell.
            if (!notes.isEmpty()) {
                const QString am = notes.value(qint64(2 * k) * columns + c);
                const QString pm = notes.value(qint64(2 * k + 1) * columns + c);
                // Both notes of a day share one field, on separate lines inside its quotes; a
                // single note is written on its own.
                if (!am.isEmpty() || !pm.isEmpty())
                    out += CsvField(am.isEmpty() || pm.isEmpty() ? am + pm : am + QStringLiteral("\r\n") + pm);
            }
            out += "\r\n";
        }
    }
    return out;
}

QByteArray LeaveTotalsCsv(const LeaveTotals &totals)
{
    QByteArray out(ByteOrderMark);
    AppendRow(out, totals.headers());
    for (const LeaveTotalsRow &row : totals.rows) {
        QStringList cells;
        // Columns 0 to totalColumn, both included.
        for (int c = 0; c <= totals.totalColumn(); ++c)
            cells << totals.cellText(row, c);
        AppendRow(out, cells);
    }
    return out;
}

} // namespace yw
