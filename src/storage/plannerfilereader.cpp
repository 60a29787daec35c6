#include "plannerfile.h"
#include "scrambler.h"
#include "weekcalendar.h"


// Reading a whole planner, its titles, its names, and the integrity test.
// Every count is checked against the end of the file as records are read,
// so a damaged count costs at most one pass over the lines that exist.

namespace yw {

namespace {

constexpr int NameFieldCount = 7;
constexpr int MeetingFieldCount = 2;
constexpr int NoteFieldCount = 3;
constexpr int EmptyPlannerWeekCount = 30;

QString text(const QByteArray &bytes)
{
    return DecodeWindows1252(bytes);
}

// A field the saver writes trimmed is read trimmed, so what is held is what
// a save and a reopen give back (and the space the saver may put in front
// of a line that would look like a label goes).
QString trimmed(const QByteArray &bytes)
{
    return TrimSpaces(text(bytes));
}

// A count line; negative counts read as no records.
long long readCount(PlannerFileReader &reader)
{
    return qMax(0LL, ReadNumber(reader.ReadNextValue()));
}

// Reads a section's count and that many values, handing each to take() while
// fewer than max have been taken. A count larger than the lines that follow
// is the file ending early (ErrorDamaged), however large it is; a section
// that really holds more than max records is ErrorReadFailed. Either way the
// cost is at most one pass over the lines that exist.
template <typename Take>
int readRecords(PlannerFileReader &reader, int max, Take take)
{
    const long long count = readCount(reader);
    for (long long i = 0; i < count && !reader.endedEarly(); ++i) {
        const QByteArray value = reader.ReadNextValue();
        if (i < max && !reader.endedEarly())
            take(value);
    }
    if (reader.endedEarly())
        return ErrorDamaged;
    return count > max ? ErrorReadFailed : PlannerOk;
}

// Names read, or ErrorDamaged / ErrorReadFailed.
int readNames(PlannerFileReader &reader, QList<NameLine> &names)
{
    names.clear();
    return readRecords(reader, MaxNameCount, [&](const QByteArray &value) {
        const QList<QByteArray> f = SplitFields(NameFieldCount, value);
        names.append(NameLine::make(trimmed(f[0]), trimmed(f[1]), trimmed(f[2]), trimmed(f[3]), trimmed(f[4]),
                                    trimmed(f[5]), trimmed(f[6])));
    });
}

// A decimal number with spaces around allowed; -1 when there is none.
int cellNumber(const QByteArray &field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// The week count on the weeks label of a planner without names, among the
// lines left to read; 0 when there is none that a planner can have.
int labelledWeekCount(PlannerFileReader &reader)
{
    QByteArray line;
    while (reader.readLine(line)) {
        if (line == EndOfFileLine)
            break;
        if (line.startsWith(EmptyPlannerWeeksLabel)) {
            const long long weeks = ReadNumber(QByteArrayView(line).sliced(EmptyPlannerWeeksLabel.size()));
            return weeks >= 1 && weeks <= MaxWeekCount ? int(weeks) : 0;
        }
    }
    return 0;
}

void skipValues(PlannerFileReader &reader, int count)
{
    for (int i = 0; i < count; ++i)
        reader.ReadNextValue();
}

} // namespace

int CheckPlannerIntegrity(const QByteArray &content, const QDate &today)
{
    PlannerFileReader reader(content);
    skipValues(reader, 4);   // header, Name1, Name2, TitleBarMode
    const QString field = text(reader.ReadNextValue());
    if (reader.endedEarly())
        return ErrorDamaged;
    const QDate start = ParseStartDate(UnscrambleStartDate(field));
    if (!start.isValid())
        return ErrorDamaged;
    if (start > today)
        return ErrorStartAfterToday;
    QByteArray line;
    while (reader.readLine(line))
        if (line == EndOfFileLine)
            return PlannerOk;
    return ErrorDamaged;
}

int ReadPlanner(const QByteArray &content, Planner &out)
{
    PlannerFileReader reader(content);
    reader.ReadNextValue();   // header
    out.name1 = text(reader.ReadNextValue());
    out.name2 = text(reader.ReadNextValue());
    const QByteArray mode = reader.ReadNextValue();
    out.titleBarMode = mode.isEmpty() ? QLatin1Char(' ') : QChar(text(mode.left(1)).at(0));
    out.startDate = UnscrambleStartDate(text(reader.ReadNextValue()));

    const QByteArray backup = reader.ReadNextValue();
    out.quickBackupOn = backup != "Off";
    out.quickBackupFilePath = out.quickBackupOn ? text(backup) : QString();
    out.showInits = reader.ReadNextValue() == "True";
    out.printAction = text(reader.ReadNextValue());
    out.printGroups = text(reader.ReadNextValue());
    const QList<QByteArray> types = SplitFields(5, reader.ReadNextValue());
    for (int i = 0; i < 5; ++i)
        out.employeeTypeDescriptions[i] = trimmed(types[i]);

    if (const int error = readNames(reader, out.nameLines))
        return error;

    // The Symbols menu has ten label and ten meeting entries: a planner
    // with more cannot be shown.
    out.colouredLabels.clear();
    if (const int error = readRecords(reader, CellCode::LabelCount,
                                      [&](const QByteArray &value) { out.colouredLabels.append(text(value)); }))
        return error;

    out.meetings.clear();
    if (const int error = readRecords(reader, Planner::MaxMeetings, [&](const QByteArray &value) {
            const QList<QByteArray> f = SplitFields(MeetingFieldCount, value);
            out.meetings.append({f[0].isEmpty() ? ' ' : f[0].at(0), text(f[1])});
        }))
        return error;

    out.notes.clear();
    if (const int error = readRecords(reader, MaxNoteCount, [&](const QByteArray &value) {
            const QList<QByteArray> f = SplitFields(NoteFieldCount, UnescapeNoteText(value));
            out.notes.append({cellNumber(f[0]), cellNumber(f[1]), trimmed(f[2])});
        }))
        return error;

    const long long rowCount = 2LL * out.nameCount();
    out.gridDataRows.clear();
    for (long long i = 0; i < rowCount && !reader.endedEarly(); ++i)
        out.gridDataRows.append(reader.ReadNextValue());
    if (reader.endedEarly())
        return ErrorDamaged;

    // Every row must hold the same whole number of weeks, and every note
    // must sit on the grid: the grids index both without further checks.
    out.weekCount = EmptyPlannerWeekCount;
    if (out.gridDataRows.isEmpty()) {
        if (const int weeks = labelledWeekCount(reader))
            out.weekCount = weeks;
    } else {
        const qsizetype width = out.gridDataRows.first().size();
        if (width == 0 || width % 5 != 0 || width / 5 > MaxWeekCount)
            return ErrorReadFailed;
        for (const QByteArray &row : out.gridDataRows)
            if (row.size() != width)
                return ErrorReadFailed;
        out.weekCount = int(width / 5);
    }
    for (const Note &note : out.notes)
        if (note.row < 0 || note.row >= rowCount || note.column < 0 || note.column >= out.columnCount())
            return ErrorReadFailed;
    return PlannerOk;
}

int ReadCheckedPlanner(const QByteArray &content, const QDate &today, Planner &out)
{
    if (!HasPlannerHeader(content))
        return ErrorNotPlanner;
    if (const int damage = CheckPlannerIntegrity(content, today))
        return damage;
    return ReadPlanner(content, out);
}

PlannerTitles ReadPlannerTitles(const QByteArray &content)
{
    PlannerFileReader reader(content);
    reader.ReadNextValue();
    PlannerTitles titles;
    titles.name1 = text(reader.ReadNextValue());
    titles.name2 = text(reader.ReadNextValue());
    const QByteArray mode = reader.ReadNextValue();
    if (!mode.isEmpty())
        titles.titleBarMode = text(mode.left(1)).at(0);
    titles.startDate = UnscrambleStartDate(text(reader.ReadNextValue()));
    return titles;
}

bool ReadPlannerNames(const QByteArray &content, QList<NameLine> &names)
{
    PlannerFileReader reader(content);
    skipValues(reader, 10);   // header to employee type descriptions
    const bool ok = readNames(reader, names) == PlannerOk;
    if (!ok)
        names.clear();
    return ok;
}

} // namespace yw
