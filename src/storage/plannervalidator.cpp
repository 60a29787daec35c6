/*
 * Decides whether each value of a planner can be written in the planner file layout and read back
 * unchanged. Each kind of text gets a set of TextRule bits plus an optional length limit:
 * PlannerTextProblem chooses the set and TextProblem applies it. PlannerProblem walks the
 * planner's values in a fixed order through one Checker, which keeps only the first problem as
 * "where: why" with JSON key names. Grid rows and note positions are measured against the
 * planner's own nameCount and columnCount.
 */
#include "plannervalidator.h"
#include "plannerfile.h"
#include "weekcalendar.h"

namespace yw {

namespace {

// One þ, the character that splits the fields of a line.
const QString Separator = QString(QChar(0xFE));
// Three þ at the start of a line mark a label line, so no value that begins a line may start this
// way.
const QString LabelStart = QString(3, QChar(0xFE));

// Builds the JSON-style location of an element: at("notes", 2) gives "notes[2]".
QString at(const char *key, qsizetype index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(index);
}

// Collects the first problem found; later checks are skipped once there is one.
class Checker {
public:
    // Any recorded problem counts as a failure, so an empty problem text means every check so far
    // has passed.
    bool failed() const { return !m_problem.isEmpty(); }
    QString problem() const { return m_problem; }

    // Only the first call records anything, so the reported problem is always the earliest one in
    // checking order.
    void fail(const QString &where, const QString &why)
    {
        if (m_problem.isEmpty())
            m_problem = where + QStringLiteral(": ") + why;
    }
    // Skips the check once a problem is recorded; otherwise any reason from PlannerTextProblem is
    // stored under where.
    void text(const QString &where, const QString &value, PlannerText kind)
    {
        if (!failed())
            if (const QString why = PlannerTextProblem(kind, value); !why.isEmpty())
                fail(where, why);
    }
    // A line of raw cell codes, as written.
    void codes(const QString &where, const QByteArray &row, qsizetype width)
    {
        if (failed())
            return;
        // Length is checked first, so a row of the wrong width is reported as a width problem even
        // if it also holds a line feed.
        if (row.size() != width)
            fail(where, QStringLiteral("must be %1 characters long (5 × weekCount)").arg(width));
        else if (row.contains('\n'))
            fail(where, QStringLiteral("holds a line feed"));
        else if (row.startsWith(LabelMarker))
            fail(where, QStringLiteral("starts with \u00FE\u00FE\u00FE, which marks a label line"));
    }

private:
    // Empty until the first fail; no method ever clears it.
    QString m_problem;
};

// A value alone on its line.
constexpr int Line = NoLineFeed | StartsLine;
// A field with more after it; the reader splits at its first separator.
constexpr int Field = NoLineFeed | NoSeparator;
// The last field of a line keeps every separator after the ones before it.
constexpr int LastField = NoLineFeed;

// Each field's location reads like "nameLines[3].group". The seven checks run in field order, and
// after the first failure the rest do nothing.
void checkNameLine(Checker &c, const NameLine &n, qsizetype index)
{
    const QString where = at("nameLines", index) + QLatin1Char('.');
    c.text(where + QStringLiteral("group"), n.group, PlannerText::Group);
    c.text(where + QStringLiteral("name"), n.name, PlannerText::Name);
    c.text(where + QStringLiteral("initials"), n.initials, PlannerText::Initials);
    c.text(where + QStringLiteral("employeeType"), n.employeeType, PlannerText::EmployeeType);
    c.text(where + QStringLiteral("workStartDate"), n.workStartDate, PlannerText::WorkDate);
    c.text(where + QStringLiteral("workFinishDate"), n.workFinishDate, PlannerText::WorkDate);
    c.text(where + QStringLiteral("birthDate"), n.birthDate, PlannerText::BirthDate);
}

// There must be two grid rows for each name line, so 4 name lines need 8 rows. The loop stops at
// the first bad row.
void checkGrid(Checker &c, const Planner &p)
{
    if (p.nameCount() > MaxNameCount)
        c.fail(QStringLiteral("nameLines"), QStringLiteral("has more than %1 entries").arg(MaxNameCount));
    if (p.gridDataRows.size() != 2LL * p.nameCount())
        c.fail(QStringLiteral("gridDataRows"),
               QStringLiteral("must hold two rows per name line (%1)").arg(2LL * p.nameCount()));
    // A planner without names keeps its week count on a label line.
    if (p.weekCount < 1 || p.weekCount > MaxWeekCount)
        c.fail(QStringLiteral("weekCount"), QStringLiteral("must be a whole number from 1 to %1").arg(MaxWeekCount));
    for (qsizetype i = 0; i < p.gridDataRows.size() && !c.failed(); ++i)
        c.codes(at("gridDataRows", i), p.gridDataRows[i], p.columnCount());
}

// The note count is checked first. A note must then lie on the grid: with 3 name lines, rows 0 to
// 5 are allowed. An off-grid note is reported without checking its text.
void checkNotes(Checker &c, const Planner &p)
{
    if (p.notes.size() > MaxNoteCount)
        c.fail(QStringLiteral("notes"), QStringLiteral("has more than %1 entries").arg(MaxNoteCount));
    for (qsizetype i = 0; i < p.notes.size() && !c.failed(); ++i) {
        const Note &n = p.notes[i];
        if (n.row < 0 || n.row >= 2LL * p.nameCount() || n.column < 0 || n.column >= p.columnCount())
            c.fail(at("notes", i), QStringLiteral("lies off the grid"));
        else
            c.text(at("notes", i) + QStringLiteral(".text"), n.text, PlannerText::NoteText);
    }
}

} // namespace

// Applies the checks in a fixed order and returns the first failing one. The Windows-1252 check
// runs whatever the rules are, and the length counts only the text left after TrimSpaces, because
// the reader drops the spaces around it.
QString TextProblem(const QString &s, int rules, int maxLength)
{
    if (!IsWindows1252(s))
        return QStringLiteral("holds a character that Windows-1252 cannot hold");
    if ((rules & OneLine) && (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'))))
        return QStringLiteral("holds a line break");
    if ((rules & NoLineFeed) && s.contains(QLatin1Char('\n')))
        return QStringLiteral("holds a line feed");
    if ((rules & NoSeparator) && s.contains(Separator))
        return QStringLiteral("holds the field separator \u00FE");
    if ((rules & NoEscapeBytes) && (s.contains(QChar(0x0B)) || s.contains(QChar(0x0E))))
        return QStringLiteral("holds control character 0B or 0E, which the layout uses for line breaks");
    if ((rules & StartsLine) && s.startsWith(LabelStart))
        return QStringLiteral("starts with \u00FE\u00FE\u00FE, which marks a label line");
    if (maxLength >= 0 && TrimSpaces(s).size() > maxLength)
        return QStringLiteral("is longer than %1 characters").arg(maxLength);
    return {};
}

QString PlannerTextProblem(PlannerText kind, const QString &text)
{
    // Where the text stands on its line, and the width the reader cuts a
    // name line field to (the writer puts a space in front of a line that
    // would start with þþþ, which the reader trims).
    struct Rules {
        int rules;
        int maxLength = -1;
    };
    // The lambda is called on the spot. The return after the switch covers any value that matches
    // none of the cases.
    const Rules r = [kind]() -> Rules {
        switch (kind) {
        case PlannerText::Title:
        case PlannerText::LabelDescription:
        case PlannerText::LineValue: return {Line};
        case PlannerText::TypeDescription: return {Field};
        case PlannerText::LastTypeDescription:
        case PlannerText::MeetingDescription: return {LastField};
        case PlannerText::Group: return {Field, NameLine::GroupWidth};
        case PlannerText::Name: return {Field, NameLine::NameWidth};
        case PlannerText::Initials: return {Field, NameLine::InitialsWidth};
        case PlannerText::EmployeeType: return {Field, NameLine::EmployeeTypeWidth};
        case PlannerText::WorkDate: return {Field, NameLine::DateWidth};
        case PlannerText::BirthDate: return {LastField, NameLine::DateWidth};
        case PlannerText::NoteText: return {NoEscapeBytes, MaxNoteLength};
        }
        return {Line};
    }();
    return TextProblem(text, r.rules, r.maxLength);
}

// Checks run in this order: titles, start date, quick backup, print choices, type descriptions,
// name lines, labels, meetings, grid, notes. That order decides which problem gets reported.
QString PlannerProblem(const Planner &p)
{
    Checker c;
    c.text(QStringLiteral("name1"), p.name1, PlannerText::Title);
    c.text(QStringLiteral("name2"), p.name2, PlannerText::Title);
    c.text(QStringLiteral("titleBarMode"), QString(p.titleBarMode), PlannerText::LineValue);
    if (!c.failed() && !ParseStartDate(p.startDate).isValid())
        c.fail(QStringLiteral("startDate"), QStringLiteral("must be a date yyyymmdd"));
    // The path is checked only while quick backup is on, because the layout does not keep it while
    // quick backup is off.
    if (p.quickBackupOn) {
        c.text(QStringLiteral("quickBackupFilePath"), p.quickBackupFilePath, PlannerText::LineValue);
        if (p.quickBackupFilePath == QLatin1String("Off"))
            c.fail(QStringLiteral("quickBackupFilePath"), QStringLiteral("\"Off\" reads back as quick backup off"));
    }
    c.text(QStringLiteral("printAction"), p.printAction, PlannerText::LineValue);
    c.text(QStringLiteral("printGroups"), p.printGroups, PlannerText::LineValue);
    // Descriptions 1 to 4 have more fields after them, so they may not hold a separator. The fifth
    // ends its line and may hold one.
    for (int i = 0; i < 5; ++i)
        c.text(at("employeeTypeDescriptions", i), p.employeeTypeDescriptions[i],
               i < 4 ? PlannerText::TypeDescription : PlannerText::LastTypeDescription);
    for (qsizetype i = 0; i < p.nameLines.size() && !c.failed(); ++i)
        checkNameLine(c, p.nameLines[i], i);

    if (p.colouredLabels.size() > CellCode::LabelCount)
        c.fail(QStringLiteral("colouredLabels"), QStringLiteral("has more than %1 entries").arg(CellCode::LabelCount));
    for (qsizetype i = 0; i < p.colouredLabels.size() && !c.failed(); ++i)
        c.text(at("colouredLabels", i), p.colouredLabels[i], PlannerText::LabelDescription);

    if (p.meetings.size() > Planner::MaxMeetings)
        c.fail(QStringLiteral("meetings"), QStringLiteral("has more than %1 entries").arg(Planner::MaxMeetings));
    for (qsizetype i = 0; i < p.meetings.size() && !c.failed(); ++i) {
        // The letter is the byte before the line's first separator.
        const char letter = p.meetings[i].letter;
        // A letter that is the separator or a line feed would move the reader's split or end the
        // line early.
        if (letter == FieldSeparator || letter == '\n')
            c.fail(at("meetings", i) + QStringLiteral(".letter"), QStringLiteral("cannot be stored"));
        c.text(at("meetings", i) + QStringLiteral(".description"), p.meetings[i].description,
               PlannerText::MeetingDescription);
    }

    checkGrid(c, p);
    checkNotes(c, p);
    return c.problem();
}

} // namespace yw
