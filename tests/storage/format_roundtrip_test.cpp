/*
 * Checks that any file the reader accepts is saved so that it reopens as the same planner, and
 * that the validator's verdict matches whether a planner survives a save. OddFile builds each
 * readable variant by replacing lines of the example file, and SaveAndReopen reads, saves and
 * reopens it. Awkward builds random planners from pieces that are hard for the layout to hold.
 * carried then runs write and read on each one and compares the normalised results against
 * PlannerProblem.
 */
#include "format_fixture.h"
#include "plannerfile.h"
#include "plannervalidator.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Whatever the reader accepts, the saver writes so that it opens again as the
// same planner; and the validator refuses exactly the planners whose file
// would not read back as they are.

using namespace yw;

namespace {

// The start date is checked against this day on reading, so every case dated on or before it can
// open.
const QDate Today(2024, 6, 3);

// An odd but readable planner file: the example with some lines replaced
// (1-based; a replacement may hold several lines joined by CR LF).
struct OddFile {
    const char *name;
    std::vector<std::pair<int, QByteArray>> lines;
    bool linuxLineEnds = false;

    // Each split piece keeps its '\r', so a replacement gets one appended and the join with '\n'
    // restores CR LF. A replacement holding CR LF inside adds lines, which moves the numbering of
    // the lines after it.
    QByteArray content() const
    {
        QList<QByteArray> all = exampleFile().split('\n');
        for (const auto &[number, text] : lines)
            all[number - 1] = text + '\r';
        QByteArray file = all.join('\n');
        // The replace also changes any CR LF inside replacements, so the whole file uses bare LF.
        return linuxLineEnds ? file.replace("\r\n", "\n") : file;
    }
};

std::ostream &operator<<(std::ostream &out, const OddFile &f)
{
    return out << f.name;
}

const QByteArray Fe("\xFE");

// The numbers are 1-based line numbers in the example file. Each entry must still read with
// PlannerOk, which the test asserts before anything else.
const OddFile OddFiles[] = {
    {"BlankNameLine", {{23, "\xFE\xFE \xFE\xFE\xFE\xFE"}}},
    {"BlankEmployeeTypes", {{18, "\xFE\xFE \xFE\xFE"}}},
    {"NameLineWithOnlyATypeAndDates", {{22, " \xFE\xFE\xFE" "1\xFE" "04/01/1999\xFE\xFE" "12/05/1960"}}},
    {"SpacesAroundNameFields",
     {{22, "  Accounts \xFE Ann Smith\xFE AS \xFE 1\xFE" "04/01/1999 \xFE \xFE 12/05/1960 "}}},
    {"SpacesAroundEmployeeTypes", {{18, " Professional \xFESupport \xFE Contract\xFEOther\xFE General "}}},
    {"SpacesAroundANoteText", {{41, "2\xFE" "7\xFE   Bring the slides\x0E\x0B  "}}},
    {"NoteRowAndColumnWithSpaces", {{41, " 2 \xFE 7 \xFE" "text"}}},
    {"NoteWithSeparatorsAndBreaks", {{41, "2\xFE" "7\xFE" "a\xFE\xFE\xFE" "b\x0E\x0B\x0B" "c\x0E"}}},
    {"NameLineWithTooFewFields", {{23, "Accounts"}}},
    {"SeparatorsAfterTheBirthDate", {{22, "Accounts\xFE" "Ann\xFE" "AS\xFE" "1\xFE\xFE\xFE" "12/05/1960\xFE" "extra"}}},
    {"FieldsBeyondTheirWidths",
     {{22, QByteArray(40, 'G') + Fe + QByteArray(31, 'N') + Fe + "ABCDEFGHIJ" + Fe + "12" + Fe
               + "04/01/1999 and more" + Fe + Fe + "12/05/1960xyz"}}},
    {"OddMeetingLetters",
     {{37, " 4 "}, {38, "B\xFE" "Big letter\r\n\xFE" "no letter\r\n=\xFE" "Other \xFE with separators \xFE\r\n"
                        "ab\xFE" "two letters"}}},
    {"LabelsWithSeparators", {{26, "Team\xFE" "day"}, {27, "\xFE\xFE" "two separators first"}, {28, ""}}},
    {"OddTitles", {{3, ""}, {4, "\xFE\xFE" "North\rern \xFE  "}}},
    {"EmptyTitleBarMode", {{6, ""}}},
    {"LongTitleBarMode", {{6, "FY"}}},
    {"QuickBackupOn", {{10, "/mnt/backup/sales.yrw"}}},
    {"QuickBackupOnWithoutAPath", {{10, ""}}},
    {"Windows1252Characters", {{3, "Caf\xE9 \x80 \x81 \x9A \xFF"}, {26, "\x8D\x8F\x90\x9D"}}},
    {"GridCodesOfAnyByte",
     {{43, "\xFE\xFE" "BBB\r  \x81\x9D          "}, {44, QByteArray(19, 'x') + '\r'}, {45, QByteArray(20, '\0')}}},
    {"LinuxLineEnds", {}, true},
    {"ExtraLabelLines", {{5, "\xFE\xFE\xFE\r\n\xFE\xFE\xFE" "another label"}, {42, "\xFE\xFE\xFE\xFE\xFE\xFE"}}},
    {"NumberLinesWithText", {{20, "2 names"}, {25, "+10"}, {37, "1"}}},
    {"OddPrintOptions", {{12, "Yes"}, {14, ""}, {16, "\xFE\xFE" "Accounts"}}},
    {"CarriageReturnsInsideValues", {{26, "Team\rday\r"}, {22, "Acc\rounts\xFE" "Ann\xFE\xFE\xFE\xFE\xFE"}}},
    {"NoNamesLabelsMeetingsOrNotes",
     {{20, " 0 "}, {22, "\xFE\xFE\xFE" "a label"}, {23, "\xFE\xFE\xFE" "a label"}, {25, " 0 "},
      {26, "\xFE\xFE\xFE" "gone"}, {27, "\xFE\xFE\xFE"}, {28, "\xFE\xFE\xFE"}, {29, "\xFE\xFE\xFE"},
      {30, "\xFE\xFE\xFE"}, {31, "\xFE\xFE\xFE"}, {32, "\xFE\xFE\xFE"}, {33, "\xFE\xFE\xFE"},
      {34, "\xFE\xFE\xFE"}, {35, "\xFE\xFE\xFE"}, {37, " 0 "}, {38, "\xFE\xFE\xFE"}, {40, " 0 "},
      {41, "\xFE\xFE\xFE"}, {43, "\xFE\xFE\xFE"}, {44, "\xFE\xFE\xFE"}, {45, "\xFE\xFE\xFE"},
      {46, "\xFE\xFE\xFE"}}},
};

class SaveAndReopen : public ::testing::TestWithParam<OddFile> {};

TEST_P(SaveAndReopen, GivesTheSamePlanner)
{
    Planner read;
    // Reading must succeed and the planner read must pass the validator; otherwise the round trip
    // says nothing.
    ASSERT_EQ(ReadCheckedPlanner(GetParam().content(), Today, read), PlannerOk) << "the case must be readable";
    EXPECT_EQ(PlannerProblem(read), QString()) << "a planner that was read can be saved";
    QRandomGenerator random(17);
    // Equal seeds for both saves make any random choice WritePlanner makes repeat, so the second
    // file can be compared byte for byte with the first.
    const QByteArray saved = WritePlanner(read, random);
    Planner reopened;
    ASSERT_EQ(ReadCheckedPlanner(saved, Today, reopened), PlannerOk);
    // Planner equality covers every field, so nothing the reader accepted may be lost or altered
    // by the save.
    EXPECT_EQ(reopened, read);
    QRandomGenerator again(17);
    EXPECT_EQ(WritePlanner(reopened, again), saved) << "a second save writes the same file";
}

INSTANTIATE_TEST_SUITE_P(OddButReadable, SaveAndReopen, ::testing::ValuesIn(OddFiles),
                         [](const ::testing::TestParamInfo<OddFile> &info) { return std::string(info.param.name); });

// Random planners built from awkward pieces: what the validator lets through
// reads back as it was, and what it refuses would not have.
class Awkward {
public:
    explicit Awkward(quint32 seed) : m_random(seed) {}

    int below(int n) { return int(m_random.bounded(n)); }

    // One call in six returns three U+00FE characters, the same text as the label marker.
    // Otherwise it joins 0 to maxLength pieces drawn from blanks, separators, CR, LF, control
    // characters, characters outside Windows-1252 and "Off".
    QString text(int maxLength = 4)
    {
        static const QString pieces[] = {
            QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("\u00FE"), QStringLiteral("\r"),
            QStringLiteral("\n"), QStringLiteral("\u00E9"), QStringLiteral("\u20AC"), QStringLiteral("\u0100"),
            QStringLiteral("\u000B"), QStringLiteral("\u000E"), QStringLiteral("1"), QStringLiteral("Off")};
        if (below(6) == 0)
            return QStringLiteral("\u00FE\u00FE\u00FE");
        QString out;
        for (int i = below(maxLength + 1); i > 0; --i)
            out += pieces[below(int(std::size(pieces)))];
        return out;
    }

    // Now and then: so that a planner with many values is often accepted.
    bool rarely() { return below(30) == 0; }
    // Mostly pieces the layout carries.
    QString mild(int maxLength = 4)
    {
        return rarely() ? text(maxLength) : QStringLiteral(" a\u00E9 ").left(below(maxLength + 1));
    }

    // Each byte comes from six that include the separator, CR and a byte above 0x7F. Rarely an LF
    // is inserted, which makes the row one byte longer.
    QByteArray codes(int width)
    {
        static const char bytes[] = {' ', 'B', '-', '\xFE', '\r', '\x81'};
        QByteArray row;
        for (int i = 0; i < width; ++i)
            row += bytes[below(int(sizeof bytes))];
        if (rarely())
            row.insert(below(width + 1), '\n');
        // Prepending three bytes and chopping three keeps the length but makes the row start with
        // the marker.
        if (rarely())
            row.prepend("\xFE\xFE\xFE").chop(3);
        return row;
    }

    Planner planner()
    {
        Planner p;
        p.name1 = mild(6);
        p.name2 = mild(6);
        // Usually one of the first six characters, "Y12F " and U+00FE; rarely also LF or U+0100.
        p.titleBarMode = QStringLiteral("Y12F \u00FE\n\u0100").at(rarely() ? below(8) : below(6));
        // "2024x104" is not a date and should be refused.
        p.startDate = rarely() ? QStringLiteral("2024x104") : QStringLiteral("20240304");
        p.weekCount = 1 + below(2);
        p.quickBackupOn = below(2) == 0;
        p.quickBackupFilePath = rarely() ? QStringLiteral("Off") : mild();
        p.showInits = below(2) == 0;
        p.printAction = mild();
        p.printGroups = mild();
        for (QString &type : p.employeeTypeDescriptions)
            type = mild(3);
        for (int i = below(3); i > 0; --i) {
            NameLine n;
            for (QString *field : {&n.group, &n.name, &n.initials, &n.employeeType, &n.workStartDate,
                                   &n.workFinishDate, &n.birthDate})
                *field = below(3) == 0 ? mild(2) : QString();
            if (rarely())
                n.initials = QString(7, QLatin1Char('i'));
            p.nameLines.append(n);
        }
        for (int i = 0; i < 2 * p.nameCount(); ++i)
            p.gridDataRows.append(codes(rarely() ? 4 : p.columnCount()));
        // Rarely 11 entries, one more than the ten allowed, both for labels and for meetings.
        for (int i = rarely() ? 11 : below(11); i > 0; --i)
            p.colouredLabels.append(mild());
        for (int i = rarely() ? 11 : below(11); i > 0; --i)
            p.meetings.append({"ab=B \r\xFE\n"[rarely() ? below(8) : below(6)], mild()});
        const int rows = 2 * p.nameCount();
        // With no rows there are usually no notes. When there are, or when rarely() holds, the row
        // is set to rows, one past the last row, so the note lies off the grid.
        for (int i = rows == 0 && !rarely() ? 0 : below(3); i > 0; --i) {
            const bool off = rows == 0 || rarely();
            p.notes.append({off ? rows : below(rows), below(p.columnCount()), rarely() ? text() : mild()});
        }
        return p;
    }

private:
    QRandomGenerator m_random;
};

// The planner as the layout keeps it: fields the saver trims, trimmed (and
// not cut to width: cutting is a change), the quick backup path only while
// quick backup is on.
Planner normalised(Planner p)
{
    // The saver trims these fields, so both sides of the comparison must be trimmed alike.
    for (NameLine &n : p.nameLines)
        for (QString *field : {&n.group, &n.name, &n.initials, &n.employeeType, &n.workStartDate,
                               &n.workFinishDate, &n.birthDate})
            *field = TrimSpaces(*field);
    for (QString &type : p.employeeTypeDescriptions)
        type = TrimSpaces(type);
    for (Note &note : p.notes)
        note.text = TrimSpaces(note.text);
    if (!p.quickBackupOn)
        p.quickBackupFilePath.clear();
    return p;
}

bool carried(const Planner &p)
{
    QRandomGenerator random(3);
    QByteArray file;
    // A save that throws counts as not carried, just like one that reads back different.
    try {
        file = WritePlanner(p, random);
    } catch (...) {
        return false;
    }
    // Opening also checks the start date; any day after it will do.
    Planner back;
    return ReadCheckedPlanner(file, QDate(9999, 12, 31), back) == PlannerOk && normalised(back) == normalised(p);
}

} // namespace

TEST(PlannerValidator, RefusesExactlyWhatDoesNotReadBack)
{
    int accepted = 0;
    // 4000 fixed seeds make every run build the same planners and any failure repeatable.
    for (quint32 seed = 1; seed <= 4000; ++seed) {
        const Planner p = Awkward(seed).planner();
        const QString problem = PlannerProblem(p);
        // The validator must refuse a planner exactly when the save and read fail to bring it
        // back, in either direction.
        EXPECT_EQ(problem.isEmpty(), carried(p)) << "seed " << seed << ": " << problem.toStdString();
        accepted += problem.isEmpty();
    }
    // Without this the test could pass with a generator whose planners are almost always refused.
    EXPECT_GT(accepted, 100) << "the generator must give the validator planners to accept";
}

TEST(PlannerValidator, NamesWhereAndWhy)
{
    Planner p;
    ASSERT_EQ(ReadPlanner(exampleFile(), p), PlannerOk);
    ASSERT_EQ(PlannerProblem(p), QString());
    struct Case { std::function<void(Planner &)> change; const char *problem; };
    // Each message starts with the path of the field and the reason, for example
    // "nameLines[1].initials: ".
    const Case cases[] = {
        {[](Planner &q) { q.name2 = QStringLiteral("\u00FE\u00FE\u00FEx"); }, "name2: starts with"},
        {[](Planner &q) { q.nameLines[1].initials = QStringLiteral("A\u00FE"); },
         "nameLines[1].initials: holds the field separator"},
        {[](Planner &q) { q.nameLines[0].name = QString(31, QLatin1Char('n')); }, "nameLines[0].name: is longer than 30"},
        {[](Planner &q) { q.colouredLabels[3] = QStringLiteral("a\nb"); }, "colouredLabels[3]: holds a line feed"},
        {[](Planner &q) { q.meetings[0].letter = '\xFE'; }, "meetings[0].letter: cannot be stored"},
        {[](Planner &q) { q.notes[0].column = 20; }, "notes[0]: lies off the grid"},
        {[](Planner &q) { q.gridDataRows[2] = "\xFE\xFE\xFE" + QByteArray(17, ' '); }, "gridDataRows[2]: starts with"},
        {[](Planner &q) { q.quickBackupOn = true; q.quickBackupFilePath = QStringLiteral("Off"); },
         "quickBackupFilePath: \"Off\" reads back"},
        {[](Planner &q) { q.startDate = QStringLiteral("1999-1-4"); }, "startDate: must be a date"},
        {[](Planner &q) { q.printGroups = QStringLiteral("\u0100"); }, "printGroups: holds a character that Windows-1252"},
    };
    for (const Case &c : cases) {
        // Each case changes its own copy of the example, so only one fault is present at a time.
        Planner q = p;
        c.change(q);
        EXPECT_TRUE(PlannerProblem(q).startsWith(QLatin1String(c.problem))) << PlannerProblem(q).toStdString();
    }
}
