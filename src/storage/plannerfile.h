#pragma once
// The planner file layout: Windows-1252 text, CR LF line ends, FE separators,
// label lines starting with three FE bytes. Pure functions over bytes: opening
// files, claiming them and showing messages belong to the callers.

#include "planner.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRandomGenerator>
#include <QString>

namespace yw {

constexpr char FieldSeparator = '\xFE';
inline constexpr QByteArrayView LabelMarker{"\xFE\xFE\xFE", 3};
inline constexpr QByteArrayView PlannerHeader{"Yearwall v2.0"};
inline constexpr QByteArrayView EndOfFileLine{"\xFE\xFE\xFE" "End of file"};

QString DecodeWindows1252(QByteArrayView bytes);
QByteArray EncodeWindows1252(QStringView text);   // unmappable characters become '?'

// Reads lines from a whole file held in memory. Accepts CR LF and LF line ends.
class PlannerFileReader {
public:
    explicit PlannerFileReader(QByteArray content);

    // The next line that is not a label line; an empty value when the file
    // ends after the line just read. Sets endedEarly() when asked for a value
    // past the end of the file.
    QByteArray ReadNextValue();
    // The next raw line (labels included); false at the end.
    bool readLine(QByteArray &line);
    bool atEnd() const;
    bool endedEarly() const { return m_endedEarly; }

private:
    QByteArray m_content;
    qsizetype m_pos = 0;
    bool m_endedEarly = false;
};

// Splits into exactly count fields; the last keeps the rest of the line,
// separators included. Missing fields come back empty.
QList<QByteArray> SplitFields(int count, QByteArrayView text, char separator = FieldSeparator);

QByteArray EscapeNoteText(QByteArray text);    // CR → 0E, LF → 0B
QByteArray UnescapeNoteText(QByteArray text);  // 0B → LF, 0E → CR

// The numeric value of a number line (leading spaces skipped; 0 when none).
long long ReadNumber(QByteArrayView line);
// " 12 " / "-3 ": the saver's form of a count.
QByteArray FormatNumber(long long value);

bool HasPlannerHeader(QByteArrayView firstLine);

// Error numbers of the planner reader.
enum PlannerError { PlannerOk = 0, ErrorNotPlanner = 20004, ErrorDamaged = 62,
                    ErrorReadFailed = 20001, ErrorStartAfterToday = 20003 };

struct PlannerTitles {
    QString name1;
    QString name2;
    QChar titleBarMode = QLatin1Char(' ');
    QString startDate;   // unscrambled yyyymmdd
};

// Reads a whole planner in the layout's order into out. Returns PlannerOk,
// ErrorDamaged (the file ended before the reader expected) or ErrorReadFailed.
// out may be partly overwritten on failure.
int ReadPlanner(const QByteArray &content, Planner &out);
PlannerTitles ReadPlannerTitles(const QByteArray &content);
// The names section only (the empty-file window's copy); false on damage.
bool ReadPlannerNames(const QByteArray &content, QList<NameLine> &names);

// The saver's layout, start date scrambled with fresh filler.
QByteArray WritePlanner(const Planner &planner, QRandomGenerator &random);
// The layout of a newly created planner (StartDate must already be set).
QByteArray WriteNewPlanner(Planner &planner, QRandomGenerator &random);

} // namespace yw
