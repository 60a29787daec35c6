/*
 * Gives the name people read for a cell code, trying bank holiday, standard symbol, label and
 * meeting in that order before a generic fallback. Also gives the planner's first Monday from its
 * stored start date.
 */
#include "symbolcaptions.h"

#include "weekcalendar.h"

namespace yw {

QString SymbolCaption(const Planner &planner, char code)
{
    // The Symbols menu's words for A..O, which people know from placing them.
    static const char *const captions[CellCode::SymbolCount] = {
        "Leave Requested", "Leave Approved", "Other Leave", "Conference", "Seminar",
        "Training", "Entertainment", "Sick leave", "Maternity leave", "Travel",
        "Financial", "Project planning", "Project development", "Project report",
        "Project presentation"};
    if (code == CellCode::BankHoliday)
        return QStringLiteral("Bank Holiday");
    // A symbol indexes the captions table by its offset from FirstSymbol.
    if (CellCode::isSymbol(code))
        return QString::fromLatin1(captions[code - CellCode::FirstSymbol]);
    if (CellCode::isLabel(code)) {
        const int digit = code - '0';
        const QString description = planner.colouredLabels.value(digit).trimmed();
        // A label with no description, or one still holding the unused marker, is named by its
        // colour.
        if (description.isEmpty() || description == UnusedLabel())
            return QLatin1Char('(') + LabelColourNames().at(digit) + QLatin1Char(')');
        return description;
    }
    // A meeting letter with no described meeting falls through to the generic Code form.
    if (CellCode::isMeeting(code)) {
        for (const Meeting &meeting : planner.meetings)
            if (meeting.letter == code && !meeting.description.trimmed().isEmpty())
                return meeting.description.trimmed();
    }
    return QStringLiteral("Code \"%1\"").arg(QLatin1Char(code));
}

QDate PlannerStartOf(const Planner &planner)
{
    const QDate start = ParseStartDate(planner.startDate);
    return start.isValid() ? MondayOnOrBefore(start) : QDate();
}

} // namespace yw
