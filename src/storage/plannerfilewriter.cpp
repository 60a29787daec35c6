/*
 * Serialises a Planner into the saver's line layout as one byte array: each section is a label
 * line followed by its value lines, every line ends in CR LF, and text is encoded as Windows-1252.
 * A single private function, writeLayout, writes both forms. WritePlanner writes the planner's own
 * values. WriteNewPlanner writes new-planner defaults instead: quick backup off, initials shown,
 * default print and type settings, no notes and blank grid rows. LayoutWriter gathers the lines in
 * one reserved buffer that take() hands over at the end.
 */
#include "plannerfile.h"
#include "scrambler.h"

// The saver's layout and the layout of a newly created planner: the same
// sections, with the differences a new planner's file has.

namespace yw {

namespace {

// Each method appends one whole line with its CR LF, so the order of calls is the order of lines
// in the file.
class LayoutWriter {
public:
    explicit LayoutWriter(qsizetype expectedSize) { m_out.reserve(expectedSize); }

    void bytes(QByteArrayView line) { m_out.append(line).append("\r\n", 2); }
    void text(const QString &value) { bytes(EncodeWindows1252(value)); }
    void label(const char *labelText) { m_out.append(LabelMarker).append(labelText).append("\r\n", 2); }
    void number(long long value) { bytes(FormatNumber(value)); }
    // Fields joined by the separator, each trimmed. When the first fields
    // are blank the line would start with the label marker: a space in front
    // keeps it a value, and the reader trims it away with the field.
    void fields(std::initializer_list<QString> values)
    {
        // Remembered so the marker test below looks only at this line, not at the lines written
        // before it.
        const qsizetype start = m_out.size();
        bool first = true;
        for (const QString &value : values) {
            if (!first)
                m_out.append(FieldSeparator);
            m_out.append(EncodeWindows1252(TrimSpaces(value)));
            first = false;
        }
        if (QByteArrayView(m_out).sliced(start).startsWith(LabelMarker))
            m_out.insert(start, ' ');
        m_out.append("\r\n", 2);
    }
    // Moves the buffer out, leaving the writer empty, so it is called once, after the last line.
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

qsizetype expectedSize(const Planner &planner)
{
    // A reservation estimate, not a limit: 1024 bytes for the fixed lines, 100 per name line, 200
    // per note, and each grid row with its CR LF. The buffer still grows past it.
    qsizetype size = 1024 + 100 * planner.nameCount() + 200 * planner.notes.size();
    for (const QByteArray &row : planner.gridDataRows)
        size += row.size() + 2;
    return size;
}

QByteArray writeLayout(const Planner &planner, QRandomGenerator &random, bool newPlanner)
{
    // A new planner writes two blank rows per name instead of gridDataRows, so their size is
    // added: for 3 names and 10 columns, 2 × 3 × (10 + 2) = 72 bytes.
    LayoutWriter w(expectedSize(planner) + (newPlanner ? 2LL * planner.nameCount() * (planner.columnCount() + 2) : 0));
    w.bytes(PlannerHeader);
    w.label("Planner titles");
    w.text(planner.name1);
    w.text(planner.name2);
    w.label(newPlanner ? "Planner title bar Y=date, 1=Name1, 2=Name2, F=File path"
                       : "Planner title bar Y=year, 1=Name1, 2=Name2, F=File path");
    w.text(QString(planner.titleBarMode));
    w.label(newPlanner ? "Planner start date YYYYMMDD" : "Start date (encrypted - do not modify)");
    w.text(ScrambleStartDate(planner.startDate, &random));
    w.label("Quick backup On/Off");
    // Only an existing planner with quick backup on writes its backup path; every other case
    // writes Off.
    w.text(!newPlanner && planner.quickBackupOn ? planner.quickBackupFilePath : QStringLiteral("Off"));
    w.label("Show group and initials");
    w.bytes(QByteArrayView(newPlanner || planner.showInits ? "True" : "False"));
    w.label("Employee types to print");
    w.text(newPlanner ? QStringLiteral("12345") : planner.printAction);
    w.label("Groups to print (blank=all)");
    w.text(newPlanner ? QString() : planner.printGroups);
    w.label("Employee type descriptions");
    const auto types = newPlanner ? Planner::defaultEmployeeTypeDescriptions() : planner.employeeTypeDescriptions;
    w.fields({types[0], types[1], types[2], types[3], types[4]});

    w.label("Number of names on file");
    w.number(planner.nameCount());
    w.label("List of names");
    for (const NameLine &n : planner.nameLines)
        w.fields({n.group, n.name, n.initials, n.employeeType, n.workStartDate, n.workFinishDate, n.birthDate});

    w.label("Colours : number then list of descriptions");
    w.number(planner.colouredLabels.size());
    for (const QString &description : planner.colouredLabels)
        w.text(description);

    w.label("Meetings : number then list of letters and descriptions");
    w.number(planner.meetings.size());
    for (const Meeting &m : planner.meetings)
        w.bytes(QByteArray(1, m.letter) + FieldSeparator + EncodeWindows1252(m.description));

    w.label("Notes");
    if (newPlanner) {
        w.bytes(QByteArrayView("0"));
    } else {
        w.number(planner.notes.size());
        for (const Note &note : planner.notes)
            w.bytes(EscapeNoteText(QByteArray::number(note.row) + FieldSeparator + QByteArray::number(note.column)
                                  + FieldSeparator + EncodeWindows1252(TrimSpaces(note.text))));
    }

    w.label("Grid data");
    // With no names there are no grid rows, so the week count goes on a line of its own.
    if (planner.nameCount() == 0)
        w.bytes(EmptyPlannerWeeksLabel.toByteArray() + FormatNumber(planner.weekCount));
    if (newPlanner) {
        // Each blank row is columnCount() Empty cell codes; the planner's own gridDataRows are not
        // written.
        const QByteArray blank(planner.columnCount(), CellCode::Empty);
        for (int i = 0; i < 2 * planner.nameCount(); ++i)
            w.bytes(blank);
    } else {
        for (const QByteArray &row : planner.gridDataRows)
            w.bytes(row);
    }
    w.label("End of file");
    return w.take();
}

} // namespace

QByteArray WritePlanner(const Planner &planner, QRandomGenerator &random)
{
    return writeLayout(planner, random, false);
}

QByteArray WriteNewPlanner(Planner &planner, QRandomGenerator &random)
{
    // The planner is taken by non-const reference because label descriptions may be filled in here
    // and then written in the colours section.
    if (planner.colouredLabels.isEmpty())
        ResetLabelDescriptions(planner);
    return writeLayout(planner, random, true);
}

} // namespace yw
