/*
 * Pins the planner file layout against the example: reading it fills the model field by field, the
 * saver reproduces it byte for byte apart from the scrambled start date, and the new-planner
 * writer puts defaults in chosen fields. linesOf turns a file into its lines without the empty
 * piece after the last line feed, and readExample supplies the model that most tests change and
 * write again. Further tests cover LF-only line ends, note escaping and the Windows-1252 codec the
 * files are written in.
 */
#include "format_fixture.h"
#include "plannerfile.h"
#include "scrambler.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    // A file whose last byte is not a line feed leaves text in the final piece, and this check
    // reports it before it is dropped.
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line feed";
    lines.removeLast();
    return lines;
}

Planner readExample()
{
    Planner planner;
    EXPECT_EQ(ReadPlanner(exampleFile(), planner), PlannerOk);
    return planner;
}

// The start-date line is the only one that differs between two writes.
constexpr int StartDateLine = 7;

} // namespace

TEST(PlannerLayout, ExampleReadsIntoTheModel)
{
    const Planner p = readExample();
    EXPECT_EQ(p.name1, QStringLiteral("Sales office"));
    EXPECT_EQ(p.name2, QStringLiteral("Northern region"));
    EXPECT_EQ(p.titleBarMode, QLatin1Char('1'));
    EXPECT_EQ(p.startDate, QStringLiteral("19990104"));
    EXPECT_FALSE(p.quickBackupOn);
    EXPECT_TRUE(p.quickBackupFilePath.isEmpty());
    EXPECT_TRUE(p.showInits);
    EXPECT_TRUE(p.printGroups.isEmpty());
    EXPECT_EQ(p.employeeTypeDescriptions, Planner::defaultEmployeeTypeDescriptions());
    ASSERT_EQ(p.nameCount(), 2);
    EXPECT_EQ(p.nameLines[0], NameLine::make(QStringLiteral("Accounts"), QStringLiteral("Ann Smith"),
                                             QStringLiteral("AS"), QStringLiteral("1"), QStringLiteral("04/01/1999"),
                                             QString(), QStringLiteral("12/05/1960")));
    EXPECT_EQ(p.nameLines[1].workFinishDate, QStringLiteral("21/01/1999"));
    ASSERT_EQ(p.colouredLabels.size(), 10);
    EXPECT_EQ(p.colouredLabels[0], QStringLiteral("Team day"));
    EXPECT_EQ(p.colouredLabels[9], UnusedLabel());
    ASSERT_EQ(p.meetings.size(), 1);
    EXPECT_EQ(p.meetings[0], (Meeting{'a', QStringLiteral("Board meeting")}));
    ASSERT_EQ(p.notes.size(), 1);
    // The note's stored 0x0E 0x0B pair reads back as CR LF.
    EXPECT_EQ(p.notes[0], (Note{2, 7, QStringLiteral("Bring the slides\r\nand the handouts")}));
    EXPECT_EQ(p.weekCount, 4);
    ASSERT_EQ(p.gridDataRows.size(), 4);
    // A name owns two rows, so row 3 is the second name's second row, 20 bytes wide for the four
    // weeks.
    EXPECT_EQ(p.gridDataRows[0], QByteArray("BBBB") + QByteArray(16, ' '));
    EXPECT_EQ(p.gridDataRows[3], QByteArray(14, ' ') + QByteArray(6, '-'));
}

TEST(PlannerLayout, SaverWritesTheExampleByteForByte)
{
    QRandomGenerator random(7);
    QList<QByteArray> written = linesOf(WritePlanner(readExample(), random));
    const QList<QByteArray> expected = linesOf(exampleFile());
    ASSERT_EQ(written.size(), expected.size());
    // The saver writes the date scrambled as 23 characters; once it is decoded, unscrambled and
    // the plain date put back, no other line may differ from the example.
    EXPECT_EQ(written[StartDateLine].size(), 23 + 1);   // with its CR
    EXPECT_EQ(UnscrambleStartDate(DecodeWindows1252(written[StartDateLine].chopped(1))), QStringLiteral("19990104"));
    written[StartDateLine] = "19990104\r";
    EXPECT_EQ(written, expected);
}

TEST(PlannerLayout, LinuxLineEndsReadTheSame)
{
    Planner fromLf;
    // Only the line ends change, and the model must compare equal to the CRLF read.
    ASSERT_EQ(ReadPlanner(exampleFile().replace("\r\n", "\n"), fromLf), PlannerOk);
    EXPECT_EQ(fromLf, readExample());
}

TEST(PlannerLayout, TwoSavesScrambleDifferentlyButReadBackTheSameDate)
{
    const Planner p = readExample();
    QRandomGenerator random(1);
    // Both writes draw from one generator, so each scrambles with fresh values.
    const QByteArray first = linesOf(WritePlanner(p, random))[StartDateLine];
    const QByteArray second = linesOf(WritePlanner(p, random))[StartDateLine];
    EXPECT_NE(first, second);
    Planner again;
    ASSERT_EQ(ReadPlanner(WritePlanner(p, random), again), PlannerOk);
    EXPECT_EQ(again, p);
}

TEST(PlannerLayout, SaverTrimsFieldsAndNotesAndWritesOptions)
{
    Planner p = readExample();
    p.quickBackupOn = true;
    p.quickBackupFilePath = QStringLiteral("/mnt/backup/sales.yrw");
    p.showInits = false;
    // Leading spaces go while the trailing space and the line break stay, the break escaped as
    // 0x0E 0x0B.
    p.notes[0].text = QStringLiteral("  spaced \r\n");
    QRandomGenerator random(3);
    const QList<QByteArray> lines = linesOf(WritePlanner(p, random));
    // Zero-based: index 9 holds the backup path, written because quickBackupOn is set, and index
    // 11 the showInits flag.
    EXPECT_EQ(lines[9], "/mnt/backup/sales.yrw\r");
    EXPECT_EQ(lines[11], "False\r");
    EXPECT_EQ(lines[21], "Accounts\xFE" "Ann Smith\xFE" "AS\xFE" "1\xFE" "04/01/1999\xFE\xFE" "12/05/1960\r");
    EXPECT_EQ(lines[40], "2\xFE" "7\xFE" "spaced \x0E\x0B\r");
}

TEST(PlannerLayout, NewPlannerFileDiffersFromTheSaverWhereItShould)
{
    Planner p = readExample();
    p.quickBackupOn = true;
    p.quickBackupFilePath = QStringLiteral("/tmp/b.yrw");
    p.showInits = false;
    p.printAction = QStringLiteral("1");
    p.printGroups = QStringLiteral("Accounts");
    p.employeeTypeDescriptions[0] = QStringLiteral("Staff");
    p.colouredLabels.clear();
    p.meetings.clear();
    QRandomGenerator random(5);
    // Each field changed above comes back at its default, while the name records are written as
    // the saver writes them.
    const QList<QByteArray> lines = linesOf(WriteNewPlanner(p, random));

    // WriteNewPlanner fills the planner it is given with ten unused labels, so p itself has
    // changed after the call.
    EXPECT_EQ(p.colouredLabels, QStringList(10, UnusedLabel()));
    EXPECT_EQ(lines[4], "\xFE\xFE\xFEPlanner title bar Y=date, 1=Name1, 2=Name2, F=File path\r");
    EXPECT_EQ(lines[6], "\xFE\xFE\xFEPlanner start date YYYYMMDD\r");
    EXPECT_EQ(UnscrambleStartDate(DecodeWindows1252(lines[7].chopped(1))), QStringLiteral("19990104"));
    EXPECT_EQ(lines[9], "Off\r");
    EXPECT_EQ(lines[11], "True\r");
    EXPECT_EQ(lines[13], "12345\r");
    EXPECT_EQ(lines[15], "\r");
    // The default employee types, not the changed first one.
    EXPECT_EQ(lines[17], "Professional\xFESupport\xFE" "Contract\xFEOther\xFEGeneral\r");
    EXPECT_EQ(lines[21], "Accounts\xFE" "Ann Smith\xFE" "AS\xFE" "1\xFE" "04/01/1999\xFE\xFE" "12/05/1960\r");
    // Ten labels are written although the model had none.
    EXPECT_EQ(lines[24], " 10 \r");
    EXPECT_EQ(lines[36], " 0 \r");
    EXPECT_EQ(lines[37], "\xFE\xFE\xFENotes\r");
    EXPECT_EQ(lines[38], "0\r");
    EXPECT_EQ(lines[39], "\xFE\xFE\xFEGrid data\r");
    // Two names give four grid rows, written blank at the 20-byte width.
    for (int i = 40; i < 44; ++i)
        EXPECT_EQ(lines[i], QByteArray(20, ' ') + '\r');
    EXPECT_EQ(lines.last(), "\xFE\xFE\xFE" "End of file\r");
    // The example's meeting record and note record are gone, two lines fewer than its 47.
    EXPECT_EQ(lines.size(), 45);
}

TEST(PlannerLayout, NoteWithLineBreaksAndSeparatorsRoundTrips)
{
    Planner p = readExample();
    p.notes[0].text = QStringLiteral("one\r\ntwo \u00FE three\u00FE\r\n\r\nfour");
    QRandomGenerator random(9);
    const QByteArray file = WritePlanner(p, random);
    // The note's line breaks are escaped and its 0xFE characters must not split the line, so the
    // file keeps the example's 47 lines.
    EXPECT_EQ(linesOf(file).size(), 47) << "a note stays on one line";
    Planner back;
    ASSERT_EQ(ReadPlanner(file, back), PlannerOk);
    EXPECT_EQ(back.notes, p.notes);
}

TEST(PlannerLayout, NoteEscapingMapsLineBreakBytesBothWays)
{
    EXPECT_EQ(EscapeNoteText("a\r\nb\r\n"), "a\x0E\x0B" "b\x0E\x0B");
    // A lone 0x0B still reads as a line feed.
    EXPECT_EQ(UnescapeNoteText("a\x0E\x0B" "b\x0B"), "a\r\nb\n");
}

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    // Each byte decodes to one character, so indexes match byte values; 0x81 has no character in
    // the code page and keeps its own value, which lets all 256 bytes come back.
    const QString decoded = DecodeWindows1252(all);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(decoded[0x81], QChar(0x0081));
    EXPECT_EQ(decoded[0xFE], QChar(0x00FE));
    EXPECT_EQ(EncodeWindows1252(decoded), all);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeOneQuestionMark)
{
    // The euro sign maps to 0x80, while U+0100 and the emoji, two UTF-16 units, each become a
    // single question mark.
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("\u20AC\u0100\U0001F600x")), "\x80??x");
    // U+0080 is refused, since byte 0x80 decodes to the euro sign and not to it.
    EXPECT_EQ(EncodeWindows1252(QString(QChar(0x0080))), "?");
    EXPECT_FALSE(IsWindows1252(QStringLiteral("\u0100")));
    EXPECT_TRUE(IsWindows1252(QStringLiteral("caf\u00E9 \u2122")));
}
