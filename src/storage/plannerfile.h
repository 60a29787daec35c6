#pragma once
// The planner file layout: Windows-1252 text, CR LF line ends, FE separators,
// label lines starting with three FE bytes. Pure functions over bytes: opening
// files, claiming them and showing messages belong to the callers.

#include "planner.h"
#include "windows1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>

namespace yw {

constexpr char FieldSeparator = '\xFE';
inline constexpr QByteArrayView LabelMarker{"\xFE\xFE\xFE", 3};
inline constexpr QByteArrayView PlannerHeader{"Yearwall v2.0"};
inline constexpr QByteArrayView EndOfFileLine{"\xFE\xFE\xFE" "End of file"};
// A planner without names has no grid row to measure its weeks by: both
// writers put its week count on this label line, after "Grid data". A reader
// that skips labels whatever their text (as every reader of the layout does)
// reads such a file as before, with 30 weeks.
inline constexpr QByteArrayView EmptyPlannerWeeksLabel{"\xFE\xFE\xFE" "Number of weeks on a planner without names:"};

// Callers load a planner file whole; anything larger is refused unread
// (a real planner of 500 names over three years is under a megabyte).
constexpr qint64 MaxPlannerFileSize = 64 * 1024 * 1024;

// The largest planner the layout carries: grid rows, day columns and note
// numbers are 16-bit values, so memory stays in proportion to a real planner
// whatever a damaged file's counts say.
constexpr int MaxNameCount = 16383;   // two grid rows each
constexpr int MaxWeekCount = 6553;    // five day columns each
constexpr int MaxNoteCount = 32767;

// Reads lines from a whole file held in memory. Accepts CR LF and LF line ends.
class PlannerFileReader {
public:
    explicit PlannerFileReader(QByteArray content);

    // The next line that is not a label line; an empty value when the file
    // ends after the line just read. Sets endedEarly() when asked for a value
    // past the end of the file.
    QByteArray ReadNextValue();
    // The next raw line (labels included), without its line end; false at the end.
    bool readLine(QByteArray &line);
    bool atEnd() const;
    bool endedEarly() const { return m_endedEarly; }

private:
    QByteArrayView nextLine();

    QByteArray m_content;
    qsizetype m_pos = 0;
    bool m_endedEarly = false;
};

// Splits into exactly count fields; the last keeps the rest of the line,
// separators included. Missing fields come back empty.
QList<QByteArray> SplitFields(int count, QByteArrayView text, char separator = FieldSeparator);

QByteArray EscapeNoteText(QByteArray text);    // CR → 0E, LF → 0B
QByteArray UnescapeNoteText(QByteArray text);  // 0B → LF, 0E → CR

// The numeric value of a number line: leading spaces skipped, an optional
// sign, then digits up to the first other character; 0 when there is no
// number. Values beyond the int range are clamped to it.
long long ReadNumber(QByteArrayView line);
// " 12 " / "-3 ": the saver's form of a count.
QByteArray FormatNumber(long long value);

// The first line (or the whole content: the header holds no line end)
// begins with "Yearwall v2.0".
bool HasPlannerHeader(QByteArrayView firstLine);

// Leading and trailing spaces removed (only spaces: a note keeps its line
// breaks), as the saver trims the fields it calls trimmed.
QString TrimSpaces(const QString &value);

// Error numbers of the planner reader.
enum PlannerError { PlannerOk = 0, ErrorNotPlanner = 20004, ErrorDamaged = 62,
                    ErrorReadFailed = 20001, ErrorStartAfterToday = 20003 };

// The integrity test of a planner file's content: ErrorStartAfterToday when
// the start date lies after today, ErrorDamaged when the start date is
// unreadable or the end line "þþþEnd of file" is missing, else PlannerOk.
int CheckPlannerIntegrity(const QByteArray &content, const QDate &today);

struct PlannerTitles {
    QString name1;
    QString name2;
    QChar titleBarMode = QLatin1Char(' ');
    QString startDate;   // unscrambled yyyymmdd
};

// Reads a whole planner in the layout's order into out (a planner without
// names gets the week count of its weeks label, or 30 without one). Returns PlannerOk,
// ErrorDamaged (the file ended before the reader expected) or ErrorReadFailed
// (a section the planner cannot hold: more than ten labels or meetings, more
// names, weeks or notes than the maxima above, grid rows of unequal length or
// not whole weeks, a note off the grid or with a row or column that is not a
// number). The fields the saver writes trimmed (name line fields, employee
// type descriptions, note texts) are read trimmed, so saving what was read
// and reading it again gives the same planner. out may be partly overwritten
// on failure.
int ReadPlanner(const QByteArray &content, Planner &out);
// Header test, integrity test and full read in one: PlannerOk, ErrorNotPlanner,
// ErrorStartAfterToday, ErrorDamaged or ErrorReadFailed.
int ReadCheckedPlanner(const QByteArray &content, const QDate &today, Planner &out);
PlannerTitles ReadPlannerTitles(const QByteArray &content);
// The names section only (the empty-file window's copy); false on damage.
bool ReadPlannerNames(const QByteArray &content, QList<NameLine> &names);

// The saver's layout, start date scrambled with fresh filler.
QByteArray WritePlanner(const Planner &planner, QRandomGenerator &random);
// The layout of a newly created planner (StartDate must already be set).
// A planner without coloured labels is given the ten "(Unused)" ones first.
QByteArray WriteNewPlanner(Planner &planner, QRandomGenerator &random);

} // namespace yw
