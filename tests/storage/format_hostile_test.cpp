/*
 * Feeds the planner readers truncated, oversized, off-grid and randomly damaged input built from
 * the example file, and checks that each ends in the expected result code rather than a crash or
 * an inconsistent model. withLine patches one line of the example, readChecked reads with a fixed
 * today, and expectConsistent lists what any accepted planner must satisfy. The cases tell apart
 * ErrorNotPlanner, ErrorDamaged for a file that ends before its counts are met, ErrorReadFailed
 * for records over a planner's maxima or off its grid, and ErrorStartAfterToday.
 */
#include "format_fixture.h"
#include "plannerfile.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// Fixed so that the example's 1999 start lies before it and the 29990104 case lies after it.
const QDate Today(2024, 6, 3);

// The example with line number (1-based) replaced.
QByteArray withLine(int number, const QByteArray &text)
{
    QList<QByteArray> lines = exampleFile().split('\n');
    // Splitting on LF leaves each CR on its line, so the CR is put back to keep the file's CRLF
    // ends.
    lines[number - 1] = text + '\r';
    return lines.join('\n');
}

int readChecked(const QByteArray &content)
{
    Planner planner;
    return ReadCheckedPlanner(content, Today, planner);
}

// What a successful read promises the grids.
void expectConsistent(const Planner &p)
{
    // Two grid rows per name, each as wide as the planner's columns; the example's 2 names give 4
    // rows of 20 bytes.
    ASSERT_EQ(p.gridDataRows.size(), 2 * p.nameCount());
    for (const QByteArray &row : p.gridDataRows)
        ASSERT_EQ(row.size(), p.columnCount());
    // Notes index into the grid, so any accepted note must lie inside it.
    for (const Note &n : p.notes) {
        ASSERT_TRUE(n.row >= 0 && n.row < p.gridDataRows.size());
        ASSERT_TRUE(n.column >= 0 && n.column < p.columnCount());
    }
    ASSERT_LE(p.colouredLabels.size(), 10);
    ASSERT_LE(p.meetings.size(), Planner::MaxMeetings);
}

} // namespace

TEST(HostileFile, EmptyAndForeignFilesAreNotPlanners)
{
    EXPECT_EQ(readChecked(""), ErrorNotPlanner);
    EXPECT_EQ(readChecked("\x00\x01\x02garbage"), ErrorNotPlanner);
    Planner p;
    // The plain reader calls an empty file damaged, where the checked reader calls it not a
    // planner.
    EXPECT_EQ(ReadPlanner("", p), ErrorDamaged);
}

TEST(HostileFile, EveryTruncationIsRefused)
{
    const QByteArray full = exampleFile();
    const qsizetype endLine = full.lastIndexOf("\xFE\xFE\xFE" "End of file");
    // Runs to three bytes past the start of the end marker, so the marker's three 0xFE bytes are
    // cut too but never its text; no prefix may read as a planner.
    for (qsizetype size = 0; size < endLine + 3; ++size) {
        const QByteArray cut = full.left(size);
        const int result = readChecked(cut);
        EXPECT_TRUE(result == ErrorNotPlanner || result == ErrorDamaged) << size;
    }
}

TEST(HostileFile, CountsBeyondTheFileOrTheMaximaEndInTheRightError)
{
    struct Case { int line; QByteArray text; int result; };
    // In the note cases the example has 20 columns and four grid rows, so column 20 and row 4 are
    // each one past the end; label count 11 is over the ten labels while enough lines follow, so
    // it is unreadable rather than damaged.
    const Case cases[] = {
        // A count beyond the lines that follow is the file ending early,
        // however large; more records than the planner holds is unreadable.
        {20, " 2000000000 ", ErrorDamaged},          // names
        {20, " 16000 ", ErrorDamaged},
        {20, " 99999999999999999999999 ", ErrorDamaged},
        {25, " 11 ", ErrorReadFailed},               // labels
        {25, " 2147483647 ", ErrorDamaged},
        {37, " 11 ", ErrorDamaged},                  // meetings: seven values follow
        {40, " 2000000000 ", ErrorDamaged},          // notes
        {40, " 30000 ", ErrorDamaged},
        {41, "2\xFE" "20\xFE" "off the grid", ErrorReadFailed},
        {41, "4\xFE" "7\xFE" "below the last row", ErrorReadFailed},
        {41, "x\xFE" "7\xFE" "not a number", ErrorReadFailed},
        {41, "-1\xFE" "7\xFE" "negative", ErrorReadFailed},
        {43, "BBBB", ErrorReadFailed},               // a short row
        {43, "BBBBB", ErrorReadFailed},
        {8, "29990104", ErrorStartAfterToday},
        {8, "notadate", ErrorDamaged},
        {47, "\xFE\xFE\xFE" "End of fil", ErrorDamaged},
    };
    // Each case patches a fresh copy of the example, so the cases never stack.
    for (const Case &c : cases)
        EXPECT_EQ(readChecked(withLine(c.line, c.text)), c.result) << c.line << " " << c.text.toStdString();
}

TEST(HostileFile, MoreNamesThanThePlannerHoldsIsUnreadableNotDamaged)
{
    // All MaxNameCount + 1 name records are present and the later counts are zero, so the file
    // does not end early; the only fault left is a count over the maximum, which gives
    // ErrorReadFailed and not ErrorDamaged.
    QByteArray content = "Yearwall v2.0\r\n\xFE\xFE\xFE" "t\r\nA\r\nB\r\nY\r\n19990104\r\nOff\r\nTrue\r\n"
                         "12345\r\n\r\nP\xFE" "S\xFE" "C\xFE" "O\xFE" "G\r\n";
    content += FormatNumber(MaxNameCount + 1) + "\r\n";
    for (int i = 0; i <= MaxNameCount; ++i)
        content += "G\xFE" "N\xFE" "I\xFE" "1\xFE\xFE\xFE\r\n";
    content += " 0 \r\n 0 \r\n 0 \r\n\xFE\xFE\xFE" "End of file\r\n";
    EXPECT_EQ(readChecked(content), ErrorReadFailed);
}

TEST(HostileFile, NegativeCountsReadAsNoRecords)
{
    const QList<QByteArray> lines = exampleFile().split('\n');
    auto span = [&](int first, int last) {   // 1-based lines, joined with their line ends
        QByteArray out;
        for (int i = first; i <= last; ++i)
            out += lines[i - 1] + '\n';
        return out;
    };
    // Negative values replace the names count and the notes count, and the two name records, the
    // note and the four grid rows they counted are dropped; the single meeting stays.
    const QByteArray content = span(1, 19) + "-5 \r\n" + span(21, 21) + span(24, 39) + "-1 \r\n"
                               + span(42, 42) + span(47, 47);
    Planner p;
    ASSERT_EQ(ReadCheckedPlanner(content, Today, p), PlannerOk);
    EXPECT_EQ(p.nameCount(), 0);
    EXPECT_TRUE(p.notes.isEmpty());
    // With no names and no weeks label the week count falls back to 30.
    EXPECT_EQ(p.weekCount, 30);
    EXPECT_EQ(p.meetings.size(), 1);
}

TEST(HostileFile, RandomDamageNeverBreaksTheReader)
{
    const QByteArray original = exampleFile();
    QRandomGenerator random(2024);
    // The fixed seed makes every round repeat from run to run.
    for (int round = 0; round < 3000; ++round) {
        QByteArray content = original;
        const int changes = 1 + random.bounded(8);
        for (int i = 0; i < changes; ++i) {
            const int at = random.bounded(int(content.size()));
            switch (random.bounded(3)) {
            case 0: content[at] = char(random.bounded(256)); break;
            case 1: content.remove(at, random.bounded(40)); break;
            // Inserts up to three copies of a line feed, the 0xFE separator, a space, a digit or a
            // minus, the bytes that line, field and number parsing turn on.
            default: content.insert(at, QByteArray(random.bounded(4), "\n\xFE 9-"[random.bounded(5)])); break;
            }
        }
        Planner p;
        if (ReadCheckedPlanner(content, Today, p) == PlannerOk)
            expectConsistent(p);
    }
}

TEST(HostileFile, BinaryJunkAfterAHeaderIsRefused)
{
    QRandomGenerator random(11);
    for (int round = 0; round < 200; ++round) {
        QByteArray junk(random.bounded(1, 5000), '\0');
        for (char &c : junk)
            c = char(random.bounded(256));
        // The checked reader must refuse any 1 to 4999 random bytes after a valid header, while
        // the plain reader may accept them only into a consistent model.
        const int result = readChecked("Yearwall v2.0\r\n" + junk);
        EXPECT_NE(result, PlannerOk);
        Planner p;
        if (ReadPlanner("Yearwall v2.0\r\n" + junk, p) == PlannerOk)
            expectConsistent(p);
    }
}

TEST(HostileFile, NamesReaderRefusesAShortNamesSection)
{
    QList<NameLine> names;
    EXPECT_TRUE(ReadPlannerNames(exampleFile(), names));
    EXPECT_EQ(names.size(), 2);
    const QByteArray file = exampleFile();
    // Cutting just before the second name record leaves the names section short.
    EXPECT_FALSE(ReadPlannerNames(file.left(file.indexOf("Accounts\xFE" "Bob")), names));
    EXPECT_FALSE(ReadPlannerNames(withLine(20, " 2000000000 "), names));
    // The failed reads leave the list empty, although the first read had filled it with two names.
    EXPECT_TRUE(names.isEmpty());
}
