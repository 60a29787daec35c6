/*
 * Drives clsPrint through PrintFixture: planner lines are added by group, type and initials, a
 * clsPrint comes from makePrint, and its settings are adjusted. CalculateTotalPages comes before
 * PrintPlanner, while PrintAllNotes reports its own page count. Both draw into a RecordingTarget,
 * and the tests read the recorded calls per page (texts, lines, boxes, pictures, NewPage, EndDoc,
 * KillDoc), the progress percents and the messages shown. Positions and widths are page units,
 * with 100 to a character and 32000 as the page extent used in the expected numbers.
 */
#include "printfixture.h"
#include "printsetup.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace yw;

namespace {

// ---- Which lines each page holds ---------------------------------------------

struct SelectionCase {
    // Used as the instantiated test's name by the generator lambda below.
    const char *name;
    // PrintStyle 0 to 3, from a continuous list to one page per group and type.
    int style;
    // Type digits in print order; a '*' starts the digits of the next copy.
    QString action;
    // Expected type or group of the first line per page, and rows per page.
    QList<int> rowsPerPage;
};

// Joins the printing fixture with the parameter interface so each SelectionCase runs on the same
// lines.
class Selection : public PrintFixture, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, PagesHoldTheBlocksOfTheStyle)
{
    // 12 of type 1 and 3 of type 3 in Sales, then 4 of type 1 in Support.
    addLines(6, QStringLiteral("Sales"), '1');
    // The three type-3 lines split the twelve type-1 Sales lines, so styles that group by type
    // must gather lines that are not adjacent.
    addLines(3, QStringLiteral("Sales"), '3');
    addLines(6, QStringLiteral("Sales"), '1');
    addLines(4, QStringLiteral("Support"), '1');
    const SelectionCase &c = GetParam();
    clsPrint print = makePrint();
    print.PrintStyle = c.style;
    print.PrintAction = c.action;
    print.CalculateTotalPages();
    // With 19 lines at 10 a page, style 0 gives 10 + 9. Style 1 with "31" puts the 3 type-3 lines
    // first, then 16 type-1 lines as 10 + 6. Style 2 gives Sales 15 as 10 + 5, then Support 4.
    // Style 3 splits Sales into type 1 (10 + 2) and type 3 (3) before Support. An empty action
    // gives no pages.
    ASSERT_EQ(print.PrintTotalPages(), c.rowsPerPage.size());
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    for (int p = 1; p <= c.rowsPerPage.size(); ++p) {
        int rows = 0;
        // Ten rows a page; lineAt gives a negative value for a row with no line.
        for (int r = 1; r <= 10; ++r)
            rows += print.lineAt(p, r) >= 0;
        EXPECT_EQ(rows, c.rowsPerPage.at(p - 1)) << "page " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Selection,
    ::testing::Values(SelectionCase{"ContinuousList", 0, QStringLiteral("12345"), {10, 9}},
                      SelectionCase{"PagePerTypeInActionOrder", 1, QStringLiteral("31"), {3, 10, 6}},
                      SelectionCase{"PagePerGroup", 2, QStringLiteral("13"), {10, 5, 4}},
                      SelectionCase{"PagePerGroupAndType", 3, QStringLiteral("13"), {10, 2, 3, 4}},
                      SelectionCase{"TwoCopiesOrderedByTheFirst", 1, QStringLiteral("31*31"), {3, 10, 6}},
                      SelectionCase{"NoTypeChosen", 0, QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintFixture, TwentyFiveLinesAtTenAPageMakeThreePagesWithGridLinesOnEmptyRows)
{
    addLines(25, QStringLiteral("Sales"), '1');
    clsPrint print = makePrint();
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintTotalPages(), 3);
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(print.lineAt(3, 5), 24);
    EXPECT_EQ(print.lineAt(3, 6), -1);
    // Every page has the same 19 half-day lines and 19 day lines plus the frame.
    const int page1Lines = int(target.of(DrawCall::Line, 1).size());
    // Grid lines are drawn on empty rows as well, so the half-filled last page has as many lines
    // as a full one.
    EXPECT_EQ(int(target.of(DrawCall::Line, 3).size()), page1Lines);
    // The group name, with its leading blank, appears once for each of the five filled rows.
    EXPECT_EQ(target.texts(3).filter(QRegularExpression(QStringLiteral("^ Sales$"))).size(), 5);
    // Three pages need two page breaks and one document end.
    EXPECT_EQ(target.count(DrawCall::NewPage), 2);
    EXPECT_EQ(target.count(DrawCall::EndDoc), 1);
}

TEST_F(PrintFixture, NoTypeOrNoGroupPrintsNothingAndStartsNoDocument)
{
    addLines(3, QStringLiteral("Sales"), '1');
    clsPrint noType = makePrint();
    noType.PrintAction.clear();
    noType.CalculateTotalPages();
    EXPECT_EQ(noType.PrintTotalPages(), 0);
    // Nothing to print still counts as Printed, but no call reaches the target and no document is
    // begun.
    EXPECT_EQ(noType.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_TRUE(target.calls.isEmpty());
    EXPECT_FALSE(noType.documentStarted());

    clsPrint noGroup = makePrint();
    // Zero chosen groups selects no line, so there are no pages.
    noGroup.PrintGroupInit(0);
    noGroup.CalculateTotalPages();
    EXPECT_EQ(noGroup.PrintTotalPages(), 0);
}

TEST_F(PrintFixture, AGroupNamedLikeTheStartOfAnotherIsMatchedExactly)
{
    addLines(2, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Sales North"), '1');
    clsPrint print = makePrint();
    print.PrintGroupInit(1);
    print.setPrintGroup(1, QStringLiteral("Sales"));
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(print.lineAt(1, 2), 1);
    EXPECT_EQ(print.lineAt(1, 3), -1);
}

TEST_F(PrintFixture, ARepeatedTypeDigitOrGroupPrintsEachLineOnce)
{
    addLines(12, QStringLiteral("Sales"), '1');
    for (const int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        clsPrint print = makePrint();
        print.PrintStyle = style;
        print.PrintAction = QStringLiteral("11");
        print.PrintGroupInit(2);
        print.setPrintGroup(1, QStringLiteral("Sales"));
        print.setPrintGroup(2, QStringLiteral("Sales"));
        print.CalculateTotalPages();
        // Twelve lines fit 10 + 2 even though type 1 and "Sales" are each chosen twice. Index 11
        // on page 2, row 2, is the last line, with nothing after it.
        EXPECT_EQ(print.PrintTotalPages(), 2);
        RecordingTarget pages;
        ASSERT_EQ(print.PrintPlanner(pages, messenger, progress), clsPrint::Result::Printed);
        EXPECT_EQ(print.lineAt(2, 2), 11);
        EXPECT_EQ(print.lineAt(2, 3), -1);
    }
}

// ---- Page header, subtitles and the left-hand column ------------------------------

TEST_F(PrintFixture, HeaderCarriesTitlePageNumbersAndTheTypeSubtitles)
{
    addLines(12, QStringLiteral("Sales"), '1');
    addLines(3, QStringLiteral("Sales"), '3');
    clsPrint print = makePrint();
    print.PrintStyle = 1;
    print.PrintAction = QStringLiteral("13");
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QList<DrawCall> page1 = target.of(DrawCall::Text, 1);
    ASSERT_GE(page1.size(), 3);
    EXPECT_EQ(page1.at(0).text, QStringLiteral("Yearwall - 1 Jan 2024 : Wed 3 Jan 2024, 2:05 pm"));
    EXPECT_EQ(page1.at(0).rect.topLeft(), QPointF(100, 100));
    // Type 1's 12 lines take pages 1 and 2 and type 3's 3 lines take page 3, hence "of  3".
    EXPECT_EQ(page1.at(1).text, QStringLiteral("Page  1 of  3"));
    // Right-aligned: "Page  1 of  3" is 13 characters at 100 units, ending 100 units short of
    // 32000, so x is 30600.
    EXPECT_EQ(page1.at(1).rect.x(), 32000 - 13 * 100 - 100);
    // The subtitle names the type of the page's lines; page 3 holds type 3, which prints
    // "Contract".
    EXPECT_EQ(page1.at(2).text, QStringLiteral("Professional"));
    EXPECT_TRUE(target.texts(3).contains(QStringLiteral("Contract")));
    EXPECT_TRUE(target.texts(3).contains(QStringLiteral("Page  3 of  3")));
    // The four week headings of the left week onwards.
    for (const char *week : {"1 Jan 2024", "8 Jan 2024", "15 Jan 2024", "22 Jan 2024"})
        EXPECT_TRUE(target.texts(1).contains(QString::fromLatin1(week))) << week;
}

TEST_F(PrintFixture, StyleThreeSubtitleIsGroupThenType)
{
    addLines(2, QString(), '2');
    clsPrint print = makePrint();
    print.PrintStyle = 3;
    print.PrintGroupInit(1);
    print.setPrintGroup(1, QString());
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    // An empty group prints as "(No group)" and comes before the type name, type 2 here being
    // Support.
    EXPECT_TRUE(target.texts().contains(QStringLiteral("(No group) / Support")));
}

TEST_F(PrintFixture, GroupHeadingLinePrintsWithAndWithoutInitials)
{
    // A type-5 line with no initials followed by an ordinary line with initials "Ann".
    addLines(1, QStringLiteral("Sales"), '5', QString());
    addLines(1, QStringLiteral("Sales"), '1', QStringLiteral("Ann"));
    for (const bool inits : {false, true}) {
        SCOPED_TRACE(inits);
        planner.showInits = inits;
        RecordingTarget page;
        clsPrint print = makePrint();
        print.CalculateTotalPages();
        ASSERT_EQ(print.PrintPlanner(page, messenger, progress), clsPrint::Result::Printed);
        const QStringList texts = page.texts();
        // With initials shown, each row prints the group separately; without them the left column
        // holds the bracketed group and the initials with a digit, as asserted.
        if (inits) {
            EXPECT_EQ(texts.count(QStringLiteral(" Sales")), 2);
            EXPECT_TRUE(texts.contains(QString()));   // the heading's empty initials
            EXPECT_TRUE(texts.contains(QStringLiteral("P2")));
        } else {
            EXPECT_TRUE(texts.contains(QStringLiteral(" (Sales)")));
            EXPECT_TRUE(texts.contains(QStringLiteral(" Ann2")));
        }
    }
}

// ---- Cells -------------------------------------------------------------------------

TEST_F(PrintFixture, MonochromeWithoutGraphicsShowsShortTextsInGreyBoxes)
{
    addLines(1, QStringLiteral("Sales"), '1');
    // Row 0 gets 19 codes, padded with blanks to the planner's full width so every column has a
    // code.
    planner.gridDataRows[0] = QByteArray("0123456789AHbz=*- P") + QByteArray(planner.columnCount() - 19, ' ');
    clsPrint print = makePrint();
    print.PrintWeeks = 4;
    print.PrintInColour = false;
    print.PrintGraphics = false;
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QStringList texts = target.texts();
    // Labels 0 to 9 print as the numbers 1 to 10.
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(texts.contains(QString::number(n))) << n;
    for (const char *text : {"Hdy?", "Sick", "B", "Z", "Mtg"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    // 15 boxed texts, the bank holiday and the not-available day: 17 grey boxes; no pictures.
    const QList<DrawCall> boxes = target.of(DrawCall::Box);
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](const DrawCall &c) { return c.colour == 0xFFE0E0E0; }), 17);
    EXPECT_EQ(target.count(DrawCall::Pict), 0);
    // Cell texts are printed at two thirds of the font (10 points give 6).
    const QList<DrawCall> cellTexts = target.of(DrawCall::Text);
    // Two thirds of 10 points is 6.67, recorded as 6.
    EXPECT_EQ(std::find_if(cellTexts.begin(), cellTexts.end(), [](const DrawCall &c) { return c.text == "Sick"; })->fontSize, 6);
}

TEST_F(PrintFixture, ColourGraphicsUseLabelColoursAndPicturesMonochromeUsesGreyArtwork)
{
    addLines(1, QStringLiteral("Sales"), '1');
    planner.gridDataRows[0] = QByteArray("0A=*a") + QByteArray(planner.columnCount() - 5, ' ');
    clsPrint colour = makePrint();
    colour.CalculateTotalPages();
    ASSERT_EQ(colour.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QList<DrawCall> boxes = target.of(DrawCall::Box);
    // Label 0 is drawn as a red box in colour, not as a picture.
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const DrawCall &c) { return c.colour == 0xFFFF0000; }));
    QList<Picture> pictures;
    for (const DrawCall &c : target.of(DrawCall::Pict))
        if (c.rect.y() > 1000 && c.rect.y() < 25000)
            pictures.append(c.picture);
    EXPECT_EQ(pictures, (QList<Picture>{{PictureId::HolidayRequested}, {PictureId::MeetingOther},
                                        {PictureId::BankHoliday}, {PictureId::MeetingA}}));

    RecordingTarget mono;
    clsPrint grey = makePrint();
    grey.PrintInColour = false;
    grey.CalculateTotalPages();
    ASSERT_EQ(grey.PrintPlanner(mono, messenger, progress), clsPrint::Result::Printed);
    // Printing without colour puts the target in monochrome mode.
    EXPECT_EQ(mono.colorMode, PrintTarget::Monochrome);
    QList<PictureInk> inks;
    for (const DrawCall &c : mono.of(DrawCall::Pict))
        if (c.rect.y() > 1000 && c.rect.y() < 25000)
            inks.append(c.ink);
    // "A", "=" and "*" in grey artwork; meeting "a" keeps its colour picture.
    EXPECT_EQ(inks, (QList<PictureInk>{PictureInk::Grey, PictureInk::Grey, PictureInk::Grey, PictureInk::Colour}));
    // In monochrome the label still shows its number, "1" for label 0.
    EXPECT_TRUE(mono.texts().contains(QStringLiteral("1")));
}

// ---- Key -----------------------------------------------------------------------------

TEST_F(PrintFixture, KeyListsAllTenLabelsAndAtMostTenMeetings)
{
    addLines(1, QStringLiteral("Sales"), '1');
    // Only label 1 gets a description; the others print as "(Unused)".
    planner.colouredLabels[0] = QStringLiteral("Training day");
    // Twelve meetings a to l are described, but the key stops at J, the tenth.
    for (int i = 0; i < 12; ++i)
        planner.meetings.append({char('a' + i), QStringLiteral("Meeting %1").arg(i + 1)});
    clsPrint print = makePrint();
    print.PrintInColour = false;
    print.PrintGraphics = false;
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QStringList texts = target.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Key : ")));
    // Labels are numbered from 1 with a leading blank, and meetings are listed by upper-case
    // letter.
    EXPECT_TRUE(texts.contains(QStringLiteral(" 1 : Training day")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 10 : (Unused)")));
    EXPECT_TRUE(texts.contains(QStringLiteral("J : Meeting 10")));
    EXPECT_FALSE(texts.contains(QStringLiteral("K : Meeting 11")));
}

// ---- Runs: copies, cancel, failures ---------------------------------------------------

TEST_F(PrintFixture, TwoCopiesOfThreePagesReportProgressAndSeparateTheCopies)
{
    addLines(25, QStringLiteral("Sales"), '1');
    clsPrint print = makePrint();
    print.PrintCopies = 2;
    // The action holds the digits once per copy, matching PrintCopies.
    print.PrintAction = QStringLiteral("1*1");
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    // Two copies of three pages make 6 pages, and each page reports pages done × 100 / 6
    // truncated: 1 gives 16, 4 gives 66, 6 gives 100.
    EXPECT_EQ(progress.percents, (QList<int>{16, 33, 50, 66, 83, 100}));
    // Six pages need five breaks, including the one between the copies.
    EXPECT_EQ(target.count(DrawCall::NewPage), 5);
    // Page 4 starts the second copy, so its page number starts again at 1 of 3.
    EXPECT_EQ(target.texts(4).value(1), QStringLiteral("Page  1 of  3"));
    EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(PrintFixture, CancelDuringPageTwoFinishesItAndAbortsTheJob)
{
    addLines(25, QStringLiteral("Sales"), '1');
    clsPrint print = makePrint();
    print.CalculateTotalPages();
    // The cancel takes effect only after page 2 is completed.
    progress.cancelAfterPage = 2;
    const clsPrint::Result result = print.PrintPlanner(target, messenger, progress);
    EXPECT_EQ(result, clsPrint::Result::Cancelled);
    EXPECT_TRUE(target.texts(2).contains(QStringLiteral("Page  2 of  3")));
    EXPECT_TRUE(target.texts(3).isEmpty());
    EXPECT_EQ(target.count(DrawCall::KillDoc), 1);
    EXPECT_EQ(target.count(DrawCall::EndDoc), 0);
    // ReportPrintResult returns false for a cancelled run and shows one message.
    EXPECT_FALSE(ReportPrintResult(result, messenger));
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_EQ(messenger.shown.first().text, QStringLiteral("Printing has been cancelled."));
    EXPECT_EQ(messenger.shown.first().title, QStringLiteral("Yearwall (Printing)"));
}

TEST_F(PrintFixture, APrinterFailureShowsMessage28AndAbortsTheJob)
{
    addLines(25, QStringLiteral("Sales"), '1');
    clsPrint print = makePrint();
    print.CalculateTotalPages();
    // The first page break fails, so page 2 is never drawn.
    target.failOnNewPage = 1;
    EXPECT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Failed);
    // Failures are reported by message number; only 28 appears.
    EXPECT_EQ(messenger.numbers(), QList<int>{28});
    EXPECT_EQ(target.count(DrawCall::KillDoc), 1);
    EXPECT_TRUE(target.texts(2).isEmpty());
}

// ---- Settings into the printout ----------------------------------------------------------

TEST_F(PrintFixture, QuickPrintNearThePlannerEndPrintsTheWeeksLeft)
{
    addLines(3, QStringLiteral("Sales"), '1');
    // Two weeks before the end of the planner, fewer weeks remain than the six the settings ask
    // for.
    const int leftWeek = planner.weekCount - 2;
    // The settings file goes into a temporary directory that is removed with it.
    QTemporaryDir dir;
    AppPaths paths;
    paths.settingsFile = dir.filePath(QStringLiteral("YEARWALL.INI"));
    clsINI ini(paths);
    ini.CreateINIFile();
    ini.setIniPrintWeeks(6);
    clsPrint print = makePrint(leftWeek);
    SetUpPrintParameters(print, ini, planner, leftWeek);
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    // PrintWeeks is cut from 6 to the 2 weeks left.
    EXPECT_EQ(print.PrintWeeks, 2);
    const QStringList texts = target.texts(1);
    EXPECT_TRUE(texts.contains(QStringLiteral("12 Feb 2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("19 Feb 2024")));
    // The two week columns share what the names leave: 9 day lines between them.
    const QList<DrawCall> lines = target.of(DrawCall::Line, 1);
    const auto vertical = std::count_if(lines.begin(), lines.end(), [](const DrawCall &c) {
        // Vertical lines that reach below 20000 run the full height of the grid.
        return c.rect.left() == c.rect.right() && c.rect.bottom() > 20000;
    });
    EXPECT_EQ(vertical, 4 + 9);   // frame left, right, X0, initials divider, and 9 inner lines
}

TEST_F(PrintFixture, CopiesWriteTheTypeDigitsOncePerCopy)
{
    EXPECT_EQ(ActionForCopies(QStringLiteral("135"), 2), QStringLiteral("135*135"));
    // One copy gives the digits alone, with no '*'.
    EXPECT_EQ(ActionForCopies(QStringLiteral("135"), 1), QStringLiteral("135"));
    addLines(1, QStringLiteral("Sales"), '1');
    addLines(1, QStringLiteral("  Support  "), '1');
    addLines(1, QStringLiteral("Sales"), '1', QString());
    // Groups are trimmed and listed once each in order of first use, so "  Support  " becomes
    // "Support" and the second "Sales" is dropped.
    EXPECT_EQ(PlannerGroups(planner), (QStringList{QStringLiteral("Sales"), QStringLiteral("Support")}));
}

// ---- Notes ----------------------------------------------------------------------------------

struct WrapCase {
    const char *name;
    const char *text;
    // RecordingTarget measures every character as 100 units wide, so widths convert to character
    // counts.
    int width;   // page units; a character is 100
    QStringList lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, CutsAfterTheLastBlank)
{
    RecordingTarget target;
    const WrapCase &c = GetParam();
    // A word longer than the width is split every 4 characters at 400 units, a typed CR LF always
    // ends a line, the blank stays at the end of a line cut after it, and empty text gives one
    // empty line.
    EXPECT_EQ(clsPrint::WrapText(QString::fromLatin1(c.text), c.width, target), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Wrap,
    ::testing::Values(WrapCase{"Fits", "short note", 1000, {QStringLiteral("short note")}},
                      WrapCase{"CutAfterBlank", "one two three", 700, {QStringLiteral("one two "), QStringLiteral("three")}},
                      WrapCase{"LongWordSplitAnywhere", "abcdefghij", 400,
                               {QStringLiteral("abcd"), QStringLiteral("efgh"), QStringLiteral("ij")}},
                      WrapCase{"TypedLineBreak", "first\r\nsecond", 1000, {QStringLiteral("first"), QStringLiteral("second")}},
                      WrapCase{"Empty", "", 1000, {QString()}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PrintFixture, OneShortNotePrintsItsSymbolHeadingAndEndOfNotes)
{
    addLines(1, QStringLiteral("Sales"), '1', QString());
    planner.showInits = false;
    // Gives the first note's cell meeting 'z', which has no description, so its heading reads "(No
    // description)".
    planner.gridDataRows[1][2] = 'z';
    planner.notes.append({1, 2, QStringLiteral("Bring slides")});
    // A note on a cell with no code is printed with "(No symbol)".
    planner.notes.append({0, 3, QStringLiteral("Empty cell")});
    clsPrint print = makePrint();
    ASSERT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(print.PrintTotalPages(), 1);
    EXPECT_EQ(target.texts(), (QStringList{QStringLiteral("Yearwall - 1 Jan 2024 : Wed 3 Jan 2024, 2:05 pm"),
                                           QStringLiteral("Page  1 of  1"), QStringLiteral("Notes"),
                                           QStringLiteral("(No description)"),
                                           QStringLiteral("Note on  for Wednesday pm, 3 Jan 2024."),
                                           QStringLiteral("Bring slides"), QStringLiteral("(No symbol)"),
                                           QStringLiteral("Note on  for Thursday am, 4 Jan 2024."),
                                           QStringLiteral("Empty cell"), QStringLiteral("End of notes")}));
    // The empty cell's symbol is a square outline.
    EXPECT_EQ(target.count(DrawCall::Line), 4);
    EXPECT_EQ(target.count(DrawCall::EndDoc), 1);
}

TEST_F(PrintFixture, NotesThatNoLongerFitStartANewPageAndEndOfNotesMayStandAlone)
{
    addLines(1, QStringLiteral("Sales"), '1');
    // 200 units a line at 10 points: a page holds (32000 - 700 - 100) / 200 = 156 lines.
    const QString line = QStringLiteral("x\r\n");
    // A 100-line note and a 50-line note do not both fit in 156 lines, so the second starts page
    // 2.
    planner.notes.append({0, 0, line.repeated(100)});
    planner.notes.append({0, 1, line.repeated(50)});
    clsPrint print = makePrint();
    ASSERT_EQ(print.PrintAllNotes(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(print.PrintTotalPages(), 2);
    EXPECT_TRUE(target.texts(1).contains(QStringLiteral("Page  1 of  2")));
    EXPECT_TRUE(target.texts(2).contains(QStringLiteral("Page  2 of  2")));
    EXPECT_TRUE(target.texts(2).contains(QStringLiteral("End of notes")));
    EXPECT_TRUE(target.texts(2).contains(QStringLiteral("Note on P1, Sales, for Tuesday am, 2 Jan 2024.")));

    // A last note that leaves less than two lines sends "End of notes" to a page of its own.
    planner.notes = {{0, 0, line.repeated(151)}};
    RecordingTarget alone;
    clsPrint again = makePrint();
    ASSERT_EQ(again.PrintAllNotes(alone, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(again.PrintTotalPages(), 2);
    // The extra page repeats the title, page number and "Notes" heading before "End of notes".
    EXPECT_EQ(alone.texts(2), (QStringList{alone.texts(1).first(), QStringLiteral("Page  2 of  2"),
                                           QStringLiteral("Notes"), QStringLiteral("End of notes")}));
}

} // namespace
