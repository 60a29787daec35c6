/*
 * Decides whether what the name line window holds may become a planner line, and builds that line.
 * AcceptNameLine runs its checks in a fixed order and stops at the first refusal, returning the
 * default Stay verdict. Messages go through the Messenger, and a No answer to a question also
 * leaves the window open. The smaller helpers supply the window's group list, its initials and its
 * description line.
 */
#include "namelineform.h"

#include "calendar.h"
#include "dateconversion.h"
#include "interaction.h"
#include "messages.h"
#include "plannervalidator.h"
#include "weekcalendar.h"

#include <optional>
#include <tuple>

namespace yw {

namespace {

// A line whose group box is left blank gets this group, and the description line leaves it out.
const QString NoGroup = QStringLiteral("(None)");

// Under this many days old a birth date is questioned (about 14 years).
constexpr qint64 YoungestAgeDays = 5200;

// The catalogue message for an invalid date of each box.
constexpr int InvalidDateMessage[3] = {23, 2, 43};

} // namespace

QStringList GroupList(const Planner &planner)
{
    QStringList groups;
    for (int i = 0; i < planner.nameCount(); ++i) {
        const QString &group = planner.nameLines.at(i).group;
        // Only a change from the line before is looked at. contains keeps a group that comes back
        // after other groups from being listed twice.
        if (i > 0 && group == planner.nameLines.at(i - 1).group)
            continue;
        const QString trimmed = group.trimmed();
        if (!groups.contains(trimmed))
            groups.append(trimmed);
    }
    return groups;
}

QString InitialsOf(const QString &name)
{
    QString initials;
    if (name.isEmpty())
        return initials;
    if (name.at(0) != QLatin1Char(' '))
        initials += name.at(0).toUpper();
    // Example: "Helen  Carter", with two blanks, gives "H C", because the second blank adds the
    // blank that follows the first. A trailing blank adds nothing, since the loop stops one
    // character short.
    for (qsizetype i = 0; i + 1 < name.size(); ++i)
        if (name.at(i) == QLatin1Char(' '))
            initials += name.at(i + 1).toUpper();
    return initials;
}

QString LineDescription(const Planner &planner, char mode, int currentIndex)
{
    if (planner.nameCount() == 0)
        return QStringLiteral("Add a new employee name :");
    // currentIndex is clamped, so an index past the end describes the last line.
    const NameLine &line = planner.nameLines.at(qBound(0, currentIndex, planner.nameCount() - 1));
    QString text = (mode == 'C' ? QStringLiteral("Change ") : QStringLiteral("Add after ")) + line.name.trimmed();
    const QString group = EscapeAmpersand(line.group.trimmed());
    if (!group.isEmpty() && group != NoGroup)
        text += QStringLiteral(" (") + group + QLatin1Char(')');
    return text + QStringLiteral(" :");
}

QString AddAfterDescription(const QString &name, const QString &group)
{
    QString text = QStringLiteral("Add after ") + name.trimmed();
    if (!group.trimmed().isEmpty())
        text += QStringLiteral(" (") + group.trimmed() + QLatin1Char(')');
    return text + QStringLiteral(" :");
}

QDate StoredDate(const QString &text)
{
    return ParseNameLineDate(text.trimmed());
}

QString FieldProblem(const QString &field, const QString &text, PlannerText kind)
{
    const QString why = PlannerTextProblem(kind, text);
    if (why.isEmpty())
        return {};
    return QStringLiteral("The %1 \"%2\" %3, which a planner file cannot store. Please change it.")
        .arg(field, text.simplified(), why);
}

NameLineVerdict AcceptNameLine(const NameLineEntry &entry, char mode, const WeekCalendar &calendar,
                               Messenger &messenger, const Clock &clock)
{
    NameLineVerdict verdict;
    if (entry.group.trimmed().isEmpty() && entry.name.trimmed().isEmpty()) {
        if (mode != 'C') {
            verdict.outcome = NameLineVerdict::Cancel;
            return verdict;
        }
        ShowMessage(messenger, 17);
        return verdict;
    }

    // Initials are cut to NameLine::InitialsWidth before they are checked and stored.
    const QString initials = entry.initials.left(NameLine::InitialsWidth);
    const std::tuple<const char *, QString, PlannerText> fields[] = {
        {"group", entry.group, PlannerText::Group},
        {"name", entry.name, PlannerText::Name},
        {"initials", initials, PlannerText::Initials}};
    for (const auto &[field, text, kind] : fields) {
        const QString problem = FieldProblem(QString::fromLatin1(field), text, kind);
        if (!problem.isEmpty()) {
            messenger.show({0, QStringLiteral("Yearwall (Name line)"), problem, MessageButtons::OK,
                            MessageIcon::Warning, true});
            return verdict;
        }
    }

    std::array<QString, 3> stored;
    std::array<QDate, 3> dates;
    for (int i = 0; i < 3; ++i) {
        const QString typed = entry.dates[size_t(i)].trimmed();
        // A blank box stores an empty text and leaves its date invalid, and the later checks treat
        // that as no date.
        if (typed.isEmpty())
            continue;
        const std::optional<QDate> date = ConvertToDate(typed, clock.today());
        // Nobody is born after today: that date is as impossible as 31/02.
        const bool impossible = !date || (i == BirthDate && *date > clock.today());
        // Impossible dates are refused only when the user changed the dates. A valid birth date
        // after today that was not changed is still stored below.
        if (impossible && entry.datesChanged) {
            ShowMessage(messenger, InvalidDateMessage[i], typed);
            return verdict;
        }
        if (!date) {
            // An unchanged date the planner already held stays exactly as it was.
            if (PlannerTextProblem(i == BirthDate ? PlannerText::BirthDate : PlannerText::WorkDate, typed).isEmpty())
                stored[size_t(i)] = typed;
            continue;
        }
        dates[size_t(i)] = *date;
        // A valid date is stored as NameLineDateText writes it, whatever form was typed.
        stored[size_t(i)] = NameLineDateText(*date);
    }

    if (entry.datesChanged) {
        const QDate &start = dates[StartDate];
        const QDate &finish = dates[FinishDate];
        // A start equal to the finish counts as out of order too, and answering Yes accepts it.
        if (start.isValid() && finish.isValid() && start >= finish
            && ShowMessage(messenger, 18) != AnswerYes)
            return verdict;
        if (const QDate &birth = dates[BirthDate]; birth.isValid()) {
            const qint64 days = birth.daysTo(clock.today());
            if (days < YoungestAgeDays) {
                // Example: a birth date 3650 days ago gives years 10, and the message gets " 10".
                const qint64 years = days / 365;
                const QString age = (years >= 0 ? QStringLiteral(" ") : QString()) + QString::number(years);
                if (ShowMessage(messenger, 44, age) != AnswerYes)
                    return verdict;
            }
        }
        // Day positions are worked out only when the dates changed; otherwise they stay -1.
        verdict.startPosition = DayPositionOfStart(start, calendar.plannerStart, calendar.plannerEnd());
        verdict.finishPosition = DayPositionOfFinish(finish, calendar.plannerStart, calendar.plannerEnd());
    }

    const bool heading = entry.name.trimmed().isEmpty();
    // A line without a name is a group heading and gets type "5". A named line gets the window's
    // option 0..3 as "1".."4", with options out of range clamped.
    verdict.line = NameLine::make(entry.group.trimmed().isEmpty() ? NoGroup : entry.group, entry.name, initials,
                                  heading ? QStringLiteral("5") : QString::number(qBound(0, entry.type, 3) + 1),
                                  stored[StartDate], stored[FinishDate], stored[BirthDate]);
    verdict.outcome = NameLineVerdict::Accepted;
    return verdict;
}

} // namespace yw
