/*
 * Converts a Planner to and from a JSON object whose keys mirror the planner's fields, with grid
 * rows and meeting letters decoded from Windows-1252 into strings. PlannerFromJson parses the
 * document and demands exactly the expected keys. It then reads scalars, name lines, coloured
 * labels, meetings, grid rows and notes into a fresh Planner through one JsonPlannerReader, whose
 * checks all report into a single first-error slot. Order matters: grid rows are measured against
 * the name count and weekCount already read, and notes against the grid rows. Only when every
 * check passes, ending with PlannerProblem on the whole planner, is the result moved into out.
 */
#include "plannerjson.h"
#include "plannerfile.h"
#include "plannervalidator.h"
#include "weekcalendar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace yw {

namespace {

// Short aliases for the rule masks passed through text() to TextProblem.
constexpr int Lines = AnyLines;
constexpr int Field = FieldRules;

// Reads the JSON form, keeping the first reason for refusing it.
class JsonPlannerReader {
public:
    // Any recorded error means failure, and nothing clears it, so one reader serves one document.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Only the first failure is kept. Later checks still run, but their messages are dropped, so
    // the error names the earliest problem met in read order.
    void fail(const QString &where, const QString &why)
    {
        if (m_error.isEmpty())
            m_error = where + QStringLiteral(": ") + why;
    }

    // A reason already in the form "where: why"; an empty one is no reason.
    void refuse(const QString &problem)
    {
        if (m_error.isEmpty())
            m_error = problem;
    }

    // Exactly these keys, no others.
    void keys(const QJsonObject &object, const QStringList &expected, const QString &where)
    {
        // Missing keys are reported before unknown ones. For nested objects, where ends with a
        // dot, giving e.g. "nameLines[2].group: missing". At the top level it is empty, giving
        // "name1: missing".
        for (const QString &key : expected)
            if (!object.contains(key))
                fail(where + key, QStringLiteral("missing"));
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!expected.contains(it.key()))
                fail(where + it.key(), QStringLiteral("unknown key"));
    }

    QString text(const QJsonValue &value, const QString &where, int rules, int maxLength = -1)
    {
        if (!value.isString()) {
            fail(where, QStringLiteral("must be a string"));
            return {};
        }
        // The string is returned even when TextProblem objects to it (maxLength -1 passes through
        // as given), so callers build a value either way and rely on failed() afterwards; a
        // non-string yields an empty string.
        const QString s = value.toString();
        const QString why = TextProblem(s, rules, maxLength);
        if (!why.isEmpty())
            fail(where, why);
        return s;
    }

    bool boolean(const QJsonValue &value, const QString &where)
    {
        if (!value.isBool())
            fail(where, QStringLiteral("must be true or false"));
        // A non-bool is reported but still converted, which gives false.
        return value.toBool();
    }

    int integer(const QJsonValue &value, const QString &where, int min, int max)
    {
        // Non-numbers give -1.0 here but are refused by isDouble() anyway. 3.5 fails the floor
        // test, and 7 against 1 to 5 fails the bounds; each returns min.
        const double d = value.toDouble(-1.0);
        if (!value.isDouble() || d != std::floor(d) || d < min || d > max) {
            fail(where, QStringLiteral("must be a whole number from %1 to %2").arg(min).arg(max));
            return min;
        }
        return int(d);
    }

    QJsonArray array(const QJsonValue &value, const QString &where, qsizetype maxSize)
    {
        if (!value.isArray()) {
            fail(where, QStringLiteral("must be an array"));
            return {};
        }
        // An oversized array is reported but still returned whole; the readers' loops stop as soon
        // as failed() is set.
        if (value.toArray().size() > maxSize)
            fail(where, QStringLiteral("has more than %1 entries").arg(maxSize));
        return value.toArray();
    }

    QJsonObject object(const QJsonValue &value, const QString &where)
    {
        // A non-object comes back as an empty object; the keys() check that follows then finds
        // every key missing, but only this first message is kept.
        if (!value.isObject())
            fail(where, QStringLiteral("must be an object"));
        return value.toObject();
    }

    // Blank or a real "dd/mm/yyyy" date.
    QString nameLineDate(const QJsonValue &value, const QString &where)
    {
        // Limited to DateWidth characters. Blank or spaces-only passes; anything else must give a
        // valid date from ParseNameLineDate.
        const QString s = text(value, where, Field, NameLine::DateWidth);
        if (!TrimSpaces(s).isEmpty() && !ParseNameLineDate(s).isValid())
            fail(where, QStringLiteral("must be blank or a date dd/mm/yyyy"));
        return s;
    }

private:
    QString m_error;
};

QString at(const char *key, qsizetype index)
{
    // "nameLines" and 2 give "nameLines[2]".
    return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(index);
}

// Line breaks as CR LF, whatever a JSON writer used.
QString normaliseLineBreaks(const QString &text)
{
    // "a\rb\nc\r\n" becomes "a\rb\nc\n", then "a\nb\nc\n", then "a\r\nb\r\nc\r\n": CR LF is folded
    // first so it does not turn into two breaks.
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void readNameLines(JsonPlannerReader &r, const QJsonArray &lines, Planner &out)
{
    static const QStringList keys = {QStringLiteral("group"), QStringLiteral("name"),
                                     QStringLiteral("initials"), QStringLiteral("employeeType"),
                                     QStringLiteral("workStartDate"), QStringLiteral("workFinishDate"),
                                     QStringLiteral("birthDate")};
    // Stops at the first failure; each accepted line's trimmed fields go to NameLine::make in key
    // order.
    for (qsizetype i = 0; i < lines.size() && !r.failed(); ++i) {
        const QString where = at("nameLines", i) + QLatin1Char('.');
        const QJsonObject o = r.object(lines[i], at("nameLines", i));
        r.keys(o, keys, where);
        // Fields are not read from an object whose keys are wrong, so the error stays the key
        // problem.
        if (r.failed())
            return;
        const QString type = r.text(o[keys[3]], where + keys[3], Field, NameLine::EmployeeTypeWidth);
        // Blank, or one character from 1 to 5: "3" passes, while "6" and "12" fail.
        if (!TrimSpaces(type).isEmpty() && (type.size() != 1 || type < QLatin1String("1") || type > QLatin1String("5")))
            r.fail(where + keys[3], QStringLiteral("must be blank or one of 1 to 5"));
        // The group is the first field of its layout line, so it also gets StartsLine.
        out.nameLines.append(NameLine::make(
            TrimSpaces(r.text(o[keys[0]], where + keys[0], Field | StartsLine, NameLine::GroupWidth)),
            TrimSpaces(r.text(o[keys[1]], where + keys[1], Field, NameLine::NameWidth)),
            TrimSpaces(r.text(o[keys[2]], where + keys[2], Field, NameLine::InitialsWidth)), TrimSpaces(type),
            TrimSpaces(r.nameLineDate(o[keys[4]], where + keys[4])),
            TrimSpaces(r.nameLineDate(o[keys[5]], where + keys[5])),
            TrimSpaces(r.nameLineDate(o[keys[6]], where + keys[6]))));
    }
}

void readMeetings(JsonPlannerReader &r, const QJsonArray &meetings, Planner &out)
{
    static const QStringList keys = {QStringLiteral("letter"), QStringLiteral("description")};
    for (qsizetype i = 0; i < meetings.size() && !r.failed(); ++i) {
        const QString where = at("meetings", i) + QLatin1Char('.');
        const QJsonObject o = r.object(meetings[i], at("meetings", i));
        r.keys(o, keys, where);
        const QString letter = r.text(o[keys[0]], where + keys[0], Field);
        // Checked before narrowing to a byte: "š" (U+0161) must not become "a".
        if (letter.size() != 1 || letter[0].unicode() > 0x7F || !CellCode::isMeeting(char(letter[0].unicode())))
            r.fail(where + keys[0], QStringLiteral("must be one of a to z or ="));
        // Descriptions must fit one line, since the writer puts each meeting on one line after its
        // letter.
        const QString description = r.text(o[keys[1]], where + keys[1], OneLine);
        // Appended only while no failure is recorded, which also guarantees that letter has its
        // one character.
        if (!r.failed())
            out.meetings.append({char(letter[0].unicode()), description});
    }
}

void readNotes(JsonPlannerReader &r, const QJsonArray &notes, Planner &out)
{
    static const QStringList keys = {QStringLiteral("row"), QStringLiteral("column"), QStringLiteral("text")};
    QSet<QPair<int, int>> cells;
    for (qsizetype i = 0; i < notes.size() && !r.failed(); ++i) {
        const QString where = at("notes", i) + QLatin1Char('.');
        const QJsonObject o = r.object(notes[i], at("notes", i));
        r.keys(o, keys, where);
        if (r.failed())
            return;
        // Notes are read after the grid rows, so an empty gridDataRows here means there are no
        // name lines. This case gets its own message rather than a row range of 0 to -1.
        if (out.gridDataRows.isEmpty()) {
            r.fail(at("notes", i), QStringLiteral("a planner without names has no cells for notes"));
            return;
        }
        Note note;
        // The row indexes a grid row (two per name), from 0 to gridDataRows.size() - 1; the column
        // runs from 0 to columnCount() - 1.
        note.row = r.integer(o[keys[0]], where + keys[0], 0, int(out.gridDataRows.size()) - 1);
        note.column = r.integer(o[keys[1]], where + keys[1], 0, out.columnCount() - 1);
        note.text = r.text(o[keys[2]], where + keys[2], Lines);
        if (note.text.contains(QChar(0x0B)) || note.text.contains(QChar(0x0E)))
            r.fail(where + keys[2], QStringLiteral("holds control character 0B or 0E, which the layout uses for line breaks"));
        // Cells are keyed on (row, column), so two notes on one cell are refused whatever their
        // text.
        if (cells.contains({note.row, note.column}))
            r.fail(at("notes", i), QStringLiteral("a second note on the same cell"));
        cells.insert({note.row, note.column});
        // Normalised only after the checks, so the stored text always has CR LF breaks.
        note.text = normaliseLineBreaks(note.text);
        out.notes.append(note);
    }
    // The notes list is kept in order of column, then row.
    std::stable_sort(out.notes.begin(), out.notes.end(), [](const Note &a, const Note &b) {
        // (row 3, column 1) sorts before (row 0, column 2).
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
}

void readGridRows(JsonPlannerReader &r, const QJsonArray &rows, Planner &out)
{
    // Checked before any row is read: 4 name lines need exactly 8 rows.
    if (rows.size() != 2 * out.nameCount()) {
        r.fail(QStringLiteral("gridDataRows"), QStringLiteral("must hold two rows per name line (%1)").arg(2 * out.nameCount()));
        return;
    }
    for (qsizetype i = 0; i < rows.size() && !r.failed(); ++i) {
        // Each row must be exactly columnCount() characters long; the error text gives that as 5 ×
        // weekCount.
        const QString row = r.text(rows[i], at("gridDataRows", i), OneLine | StartsLine);
        if (row.size() != out.columnCount())
            r.fail(at("gridDataRows", i), QStringLiteral("must be %1 characters long (5 × weekCount)").arg(out.columnCount()));
        // Encoded even when the row failed its check, because a failed read discards the whole
        // planner.
        out.gridDataRows.append(EncodeWindows1252(row));
    }
}

} // namespace

QJsonObject PlannerToJson(const Planner &planner)
{
    QJsonObject o;
    o[QStringLiteral("name1")] = planner.name1;
    o[QStringLiteral("name2")] = planner.name2;
    o[QStringLiteral("titleBarMode")] = QString(planner.titleBarMode);
    // Written as the Monday MondayOnOrBefore gives for the parsed start date; a start date that
    // does not parse is written as it stands.
    const QDate monday = MondayOnOrBefore(ParseStartDate(planner.startDate));
    o[QStringLiteral("startDate")] = monday.isValid() ? monday.toString(QStringLiteral("yyyyMMdd")) : planner.startDate;
    o[QStringLiteral("weekCount")] = planner.weekCount;
    o[QStringLiteral("quickBackupOn")] = planner.quickBackupOn;
    o[QStringLiteral("quickBackupFilePath")] = planner.quickBackupFilePath;
    o[QStringLiteral("showInits")] = planner.showInits;
    o[QStringLiteral("printAction")] = planner.printAction;
    o[QStringLiteral("printGroups")] = planner.printGroups;
    QJsonArray types;
    for (const QString &t : planner.employeeTypeDescriptions)
        types.append(t);
    o[QStringLiteral("employeeTypeDescriptions")] = types;

    QJsonArray names;
    // Name fields are trimmed on the way out, as the reader trims them on the way in.
    for (const NameLine &n : planner.nameLines)
        names.append(QJsonObject{{QStringLiteral("group"), TrimSpaces(n.group)},
                                 {QStringLiteral("name"), TrimSpaces(n.name)},
                                 {QStringLiteral("initials"), TrimSpaces(n.initials)},
                                 {QStringLiteral("employeeType"), TrimSpaces(n.employeeType)},
                                 {QStringLiteral("workStartDate"), TrimSpaces(n.workStartDate)},
                                 {QStringLiteral("workFinishDate"), TrimSpaces(n.workFinishDate)},
                                 {QStringLiteral("birthDate"), TrimSpaces(n.birthDate)}});
    o[QStringLiteral("nameLines")] = names;
    o[QStringLiteral("colouredLabels")] = QJsonArray::fromStringList(planner.colouredLabels);
    QJsonArray meetings;
    for (const Meeting &m : planner.meetings)
        meetings.append(QJsonObject{{QStringLiteral("letter"), DecodeWindows1252(QByteArrayView(&m.letter, 1))},
                                    {QStringLiteral("description"), m.description}});
    o[QStringLiteral("meetings")] = meetings;
    QJsonArray notes;
    for (const Note &n : planner.notes)
        notes.append(QJsonObject{{QStringLiteral("row"), n.row}, {QStringLiteral("column"), n.column},
                                 {QStringLiteral("text"), n.text}});
    o[QStringLiteral("notes")] = notes;
    QJsonArray rows;
    for (const QByteArray &row : planner.gridDataRows)
        rows.append(DecodeWindows1252(row));
    o[QStringLiteral("gridDataRows")] = rows;
    return o;
}

bool PlannerFromJson(const QByteArray &json, const QDate &today, Planner &out, QString &error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Syntax errors report the byte offset and Qt's message, before any planner check runs.
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("the document must be one JSON object");
        return false;
    }
    const QJsonObject o = document.object();
    static const QStringList keys = {
        QStringLiteral("name1"), QStringLiteral("name2"), QStringLiteral("titleBarMode"),
        QStringLiteral("startDate"), QStringLiteral("weekCount"), QStringLiteral("quickBackupOn"),
        QStringLiteral("quickBackupFilePath"), QStringLiteral("showInits"), QStringLiteral("printAction"),
        QStringLiteral("printGroups"), QStringLiteral("employeeTypeDescriptions"), QStringLiteral("nameLines"),
        QStringLiteral("colouredLabels"), QStringLiteral("meetings"), QStringLiteral("notes"),
        QStringLiteral("gridDataRows")};
    JsonPlannerReader r;
    // A top-level key mismatch ends the read before any value is looked at.
    r.keys(o, keys, QString());
    if (r.failed()) {
        error = r.error();
        return false;
    }

    Planner p;
    p.name1 = r.text(o[keys[0]], keys[0], OneLine | StartsLine, Planner::TitleWidth);
    p.name2 = r.text(o[keys[1]], keys[1], OneLine | StartsLine, Planner::TitleWidth);
    const QString mode = r.text(o[keys[2]], keys[2], OneLine);
    // Exactly one character from the five allowed, a space included.
    if (mode.size() != 1 || !QStringLiteral("Y12F ").contains(mode))
        r.fail(keys[2], QStringLiteral("must be one of \"Y\", \"1\", \"2\", \"F\", \" \""));
    else
        p.titleBarMode = mode[0];
    p.startDate = r.text(o[keys[3]], keys[3], OneLine);
    // The start date must parse, and it may not lie after the today passed in.
    const QDate start = ParseStartDate(p.startDate);
    if (!start.isValid())
        r.fail(keys[3], QStringLiteral("must be a date yyyymmdd"));
    else if (start > today)
        r.fail(keys[3], QStringLiteral("lies after today, so the planner would not open"));
    // A refused weekCount reads as 1; the early return below keeps the lists from being measured
    // against it.
    p.weekCount = r.integer(o[keys[4]], keys[4], 1, MaxWeekCount);
    p.quickBackupOn = r.boolean(o[keys[5]], keys[5]);
    p.quickBackupFilePath = r.text(o[keys[6]], keys[6], OneLine | StartsLine);
    // When on, the path must be neither empty nor Off. When off, the path must be empty, so the
    // JSON form uses an empty string where the layout writes Off.
    if (p.quickBackupOn && (p.quickBackupFilePath.isEmpty() || p.quickBackupFilePath == QLatin1String("Off")))
        r.fail(keys[6], QStringLiteral("must name the backup file when quickBackupOn is true"));
    if (!p.quickBackupOn && !p.quickBackupFilePath.isEmpty())
        r.fail(keys[6], QStringLiteral("must be empty when quickBackupOn is false"));
    p.showInits = r.boolean(o[keys[7]], keys[7]);
    p.printAction = r.text(o[keys[8]], keys[8], OneLine);
    // Digits only; an empty printAction passes.
    if (std::any_of(p.printAction.begin(), p.printAction.end(), [](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); }))
        r.fail(keys[8], QStringLiteral("must hold digits only"));
    p.printGroups = r.text(o[keys[9]], keys[9], OneLine | StartsLine);
    // array() refuses more than 5 entries and the next check fewer, so with 4 entries the count
    // message is the one kept.
    const QJsonArray types = r.array(o[keys[10]], keys[10], 5);
    if (!r.failed() && types.size() != 5)
        r.fail(keys[10], QStringLiteral("must hold exactly 5 strings"));
    // The first four descriptions follow the field rules, the first one also with StartsLine; the
    // fifth only has to fit one line.
    for (qsizetype i = 0; i < types.size() && !r.failed(); ++i)
        p.employeeTypeDescriptions[i] = r.text(types[i], at("employeeTypeDescriptions", i),
                                               i < 4 ? Field | (i == 0 ? StartsLine : 0) : OneLine);
    // Stops here, before the lists, whose reads depend on the values above.
    if (r.failed()) {
        error = r.error();
        return false;
    }

    // Name lines come first, because readGridRows needs their count.
    readNameLines(r, r.array(o[keys[11]], keys[11], MaxNameCount), p);
    const QJsonArray labels = r.array(o[keys[12]], keys[12], CellCode::LabelCount);
    for (qsizetype i = 0; i < labels.size() && !r.failed(); ++i)
        p.colouredLabels.append(r.text(labels[i], at("colouredLabels", i), OneLine | StartsLine));
    readMeetings(r, r.array(o[keys[13]], keys[13], Planner::MaxMeetings), p);
    // Grid rows are read before notes, although notes come first in the key list, because
    // readNotes checks row and column against them.
    readGridRows(r, r.array(o[keys[15]], keys[15], 2 * MaxNameCount), p);
    readNotes(r, r.array(o[keys[14]], keys[14], MaxNoteCount), p);
    // Last, the whole planner as the saver will write it, line by line.
    if (!r.failed())
        r.refuse(PlannerProblem(p));
    // On any failure out is left untouched and error gets the first reason.
    if (r.failed()) {
        error = r.error();
        return false;
    }
    // Reached only when every check, PlannerProblem included, found nothing wrong.
    out = std::move(p);
    return true;
}

} // namespace yw
