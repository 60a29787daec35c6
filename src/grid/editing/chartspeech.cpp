/*
 * Composes the texts read out for chart cells and headers. These are the line's name or group, the
 * weekday with date and month name, morning or afternoon, and the cell's content with any notes.
 * Each function returns an empty string for a row, column or line outside the planner.
 */
#include "chartspeech.h"

#include <QStringList>

namespace yw {

namespace {

QString MonthName(int month)
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return month >= 1 && month <= 12 ? QLatin1String(names[month - 1]) : QString();
}

bool InPlanner(const Planner &planner, int row, int column)
{
    // A row must lie both in the data rows and within the name lines' pairs, so any row from 2 ×
    // nameCount on is outside.
    return row >= 0 && row < planner.gridDataRows.size() && row < 2 * planner.nameCount() && column >= 0
        && column < planner.gridDataRows.at(row).size();
}

} // namespace

QString NameLineSpeech(const Planner &planner, int line)
{
    if (line < 0 || line >= planner.nameCount())
        return {};
    const NameLine &nameLine = planner.nameLines.at(line);
    const QString name = nameLine.name.trimmed();
    return name.isEmpty() ? QStringLiteral("Group ") + nameLine.group.trimmed() : name;
}

QString HalfDaySpeech(int row)
{
    return row % 2 == 0 ? QStringLiteral("morning") : QStringLiteral("afternoon");
}

QString DaySpeech(const WeekCalendar &calendar, int column)
{
    const QDate date = calendar.dateOfColumn(column);
    // A negative column still yields a valid date (column -1 gives the day before plannerStart),
    // hence the explicit test.
    if (column < 0 || !date.isValid())
        return {};
    return DayName(date.dayOfWeek()) + QLatin1Char(' ') + QString::number(date.day()) + QLatin1Char(' ')
        + MonthName(date.month());
}

QString CellContentSpeech(const Planner &planner, int row, int column, char code)
{
    QString text;
    if (code == CellCode::Empty)
        text = QStringLiteral("empty");
    else if (code == CellCode::NotAvailable)
        text = QStringLiteral("not available");
    else
        text = CodeDescription(planner, code);
    QStringList notes;
    for (const Note &note : planner.notes) {
        if (note.row == row && note.column == column) {
            // Note lines are split on CRLF, blank lines are dropped and the rest joined with
            // commas; several notes are joined with semicolons.
            QStringList lines = note.text.split(QStringLiteral("\r\n"));
            lines.removeAll(QString());
            notes << lines.join(QStringLiteral(", "));
        }
    }
    if (!notes.isEmpty())
        text += QStringLiteral(", note: ") + notes.join(QStringLiteral("; "));
    return text;
}

QString CellSpeech(const Planner &planner, const WeekCalendar &calendar, int row, int column)
{
    if (!InPlanner(planner, row, column))
        return {};
    // The result reads as the name, the day and month, the half day, then the content, each part
    // separated by a comma.
    return NameLineSpeech(planner, row / 2) + QStringLiteral(", ") + DaySpeech(calendar, column) + QLatin1Char(' ')
        + HalfDaySpeech(row) + QStringLiteral(", ")
        + CellContentSpeech(planner, row, column, planner.gridDataRows.at(row).at(column));
}

QString RowHeaderSpeech(const Planner &planner, int row)
{
    if (row < 0 || row >= 2 * planner.nameCount())
        return {};
    return NameLineSpeech(planner, row / 2) + QStringLiteral(", ") + HalfDaySpeech(row);
}

QString ColumnHeaderSpeech(const WeekCalendar &calendar, int column)
{
    const QString day = DaySpeech(calendar, column);
    // The year is appended only when there is a day text, so a column with no date stays empty.
    return day.isEmpty() ? day : day + QLatin1Char(' ') + QString::number(calendar.dateOfColumn(column).year());
}

} // namespace yw
