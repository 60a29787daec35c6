#include "plannervalidator.h"
#include "plannerfile.h"

namespace yw {

namespace {

const QString Separator = QString(QChar(0xFE));
const QString LabelStart = QString(3, QChar(0xFE));

QString at(const char *key, qsizetype index)
{
    return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(index);
}

} // namespace

QString TextProblem(const QString &s, int rules, int maxLength)
{
    if (!IsWindows1252(s))
        return QStringLiteral("holds a character that Windows-1252 cannot hold");
    if ((rules & OneLine) && (s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'))))
        return QStringLiteral("holds a line break");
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

QString PlannerProblem(const Planner &p)
{
    auto check = [](const QString &where, const QString &text, int rules, int maxLength = -1) {
        const QString why = TextProblem(text, rules, maxLength);
        return why.isEmpty() ? QString() : where + QStringLiteral(": ") + why;
    };
    QString problem;
    auto first = [&problem](const QString &found) {
        if (problem.isEmpty())
            problem = found;
        return !problem.isEmpty();
    };
    if (first(check(QStringLiteral("name1"), p.name1, OneLine | StartsLine, Planner::TitleWidth))
        || first(check(QStringLiteral("name2"), p.name2, OneLine | StartsLine, Planner::TitleWidth))
        || first(check(QStringLiteral("quickBackupFilePath"), p.quickBackupFilePath, OneLine | StartsLine))
        || first(check(QStringLiteral("printGroups"), p.printGroups, OneLine | StartsLine)))
        return problem;
    for (int i = 0; i < 5; ++i)
        if (first(check(at("employeeTypeDescriptions", i), p.employeeTypeDescriptions[i],
                        i < 4 ? FieldRules : OneLine)))
            return problem;
    for (qsizetype i = 0; i < p.nameLines.size(); ++i) {
        const NameLine &n = p.nameLines[i];
        const QString where = at("nameLines", i) + QLatin1Char('.');
        if (first(check(where + QStringLiteral("group"), n.group, FieldRules, NameLine::GroupWidth))
            || first(check(where + QStringLiteral("name"), n.name, FieldRules, NameLine::NameWidth))
            || first(check(where + QStringLiteral("initials"), n.initials, FieldRules, NameLine::InitialsWidth))
            || first(check(where + QStringLiteral("employeeType"), n.employeeType, FieldRules, NameLine::EmployeeTypeWidth))
            || first(check(where + QStringLiteral("workStartDate"), n.workStartDate, FieldRules, NameLine::DateWidth))
            || first(check(where + QStringLiteral("workFinishDate"), n.workFinishDate, FieldRules, NameLine::DateWidth))
            || first(check(where + QStringLiteral("birthDate"), n.birthDate, FieldRules, NameLine::DateWidth)))
            return problem;
    }
    if (p.colouredLabels.size() > CellCode::LabelCount)
        return QStringLiteral("colouredLabels: has more than %1 entries").arg(CellCode::LabelCount);
    for (qsizetype i = 0; i < p.colouredLabels.size(); ++i)
        if (first(check(at("colouredLabels", i), p.colouredLabels[i], OneLine | StartsLine)))
            return problem;
    if (p.meetings.size() > Planner::MaxMeetings)
        return QStringLiteral("meetings: has more than %1 entries").arg(Planner::MaxMeetings);
    for (qsizetype i = 0; i < p.meetings.size(); ++i) {
        if (!CellCode::isMeeting(p.meetings[i].letter))
            return at("meetings", i) + QStringLiteral(".letter: must be one of a to z or =");
        if (first(check(at("meetings", i) + QStringLiteral(".description"), p.meetings[i].description, OneLine)))
            return problem;
    }
    for (qsizetype i = 0; i < p.notes.size(); ++i) {
        const Note &n = p.notes[i];
        if (n.row < 0 || n.row >= p.gridDataRows.size() || n.column < 0 || n.column >= p.columnCount())
            return at("notes", i) + QStringLiteral(": lies off the grid");
        if (first(check(at("notes", i) + QStringLiteral(".text"), n.text, NoEscapeBytes, MaxNoteLength)))
            return problem;
    }
    return {};
}

} // namespace yw
