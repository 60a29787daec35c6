#pragma once
// The in-memory planner: one planner file, read into plain values.
// Texts are held decoded (the file is Windows-1252); cell codes are single
// bytes, so a grid row is a QByteArray of 5 × WeekCount codes.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace yw {

// One person or group heading. Fields keep their fixed widths in memory:
// set them through fit() so values are cut and padded as the file layout
// expects, and trimmed again when written.
struct NameLine {
    static constexpr int GroupWidth = 30;
    static constexpr int NameWidth = 30;
    static constexpr int InitialsWidth = 6;
    static constexpr int EmployeeTypeWidth = 1;
    static constexpr int DateWidth = 10;

    QString group = QString(GroupWidth, QLatin1Char(' '));
    QString name = QString(NameWidth, QLatin1Char(' '));
    QString initials = QString(InitialsWidth, QLatin1Char(' '));
    QString employeeType = QString(EmployeeTypeWidth, QLatin1Char(' '));
    QString workStartDate = QString(DateWidth, QLatin1Char(' '));
    QString workFinishDate = QString(DateWidth, QLatin1Char(' '));
    QString birthDate = QString(DateWidth, QLatin1Char(' '));

    // Cut to width, then pad with spaces to width.
    static QString fit(const QString &value, int width);

    // Builds a line from untrimmed field values (cut and padded).
    static NameLine make(const QString &group, const QString &name, const QString &initials,
                         const QString &employeeType, const QString &workStartDate = {},
                         const QString &workFinishDate = {}, const QString &birthDate = {});

    bool isGroupHeading() const { return name.trimmed().isEmpty(); }
    bool operator==(const NameLine &) const = default;
};

struct Meeting {
    char letter = ' ';       // the meeting's cell code: 'a'..'z' or '='
    QString description;
    bool operator==(const Meeting &) const = default;
};

struct Note {
    int row = 0;      // 0-based index into gridDataRows
    int column = 0;   // 0-based day column, 5 × week + weekday
    QString text;     // line breaks are "\r\n"
    bool operator==(const Note &) const = default;
};

// Cell codes (one byte each).
namespace CellCode {
constexpr char Empty = ' ';
constexpr char NotAvailable = '-';
constexpr char BankHoliday = '*';
constexpr char FirstSymbol = 'A';   // 'A'..'O', index into SymbolDescriptions
constexpr char LastSymbol = 'O';
constexpr int SymbolCount = 15;
constexpr int LabelCount = 10;      // '0'..'9'
constexpr char OtherMeeting = '=';
inline bool isSymbol(char c) { return c >= FirstSymbol && c <= LastSymbol; }
inline bool isLabel(char c) { return c >= '0' && c <= '9'; }
inline bool isMeeting(char c) { return (c >= 'a' && c <= 'z') || c == OtherMeeting; }
} // namespace CellCode

struct Planner {
    static constexpr int TitleWidth = 30;
    static constexpr int MaxMeetings = 10;

    QString name1;
    QString name2;
    QChar titleBarMode = QLatin1Char('Y');   // 'Y', '1', '2', 'F' or ' '
    QString startDate;                        // yyyymmdd
    int weekCount = 30;
    bool quickBackupOn = false;
    QString quickBackupFilePath;
    bool showInits = true;
    QString printAction = QStringLiteral("12345");
    QString printGroups;
    std::array<QString, 5> employeeTypeDescriptions = defaultEmployeeTypeDescriptions();
    QList<NameLine> nameLines;                // 1-based in the model's wording; index 0 here
    QStringList colouredLabels;               // entry i belongs to digit i
    QList<Meeting> meetings;                  // at most MaxMeetings
    QList<Note> notes;                        // ordered by column, then row
    QList<QByteArray> gridDataRows;           // 2 × nameCount rows of 5 × weekCount codes

    int nameCount() const { return int(nameLines.size()); }
    int columnCount() const { return 5 * weekCount; }

    static std::array<QString, 5> defaultEmployeeTypeDescriptions();
    bool operator==(const Planner &) const = default;
};

// The fixed symbol tables, index 0..14 for codes 'A'..'O'.
const QStringList &SymbolDescriptions();
const QStringList &SymbolShortDescriptions();

// The ten label colours, index 0..9 for digits '0'..'9' (RGB as 0xRRGGBB).
const QStringList &LabelColourNames();
const std::array<unsigned, 10> &LabelColours();

inline const QString &UnusedLabel()
{
    static const QString text = QStringLiteral("(Unused)");
    return text;
}

// Sets every coloured label to "(Unused)" (ten entries when empty).
void ResetLabelDescriptions(Planner &planner);

// Status-bar description of a cell code.
QString CodeDescription(const Planner &planner, char code);

// Doubles the first "&" that is followed by a space, so a label shows one ampersand.
QString EscapeAmpersand(const QString &text);

// Each CR LF becomes "/" (a note on one status-bar line).
QString JoinLines(const QString &text);

} // namespace yw
