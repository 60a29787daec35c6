// Every printed text keeps to its box: on the page, and clear of every other
// text, whatever the font, the weeks and the descriptions; and the font size
// is bounded by what a page carries.

#include "printfixture.h"
#include "printfonts.h"
#include "textfit.h"

using namespace yw;

namespace {

// One printout's settings; each field after the name is set on the clsPrint member of like meaning
// before printing, and the name becomes the case's test name.
struct FitCase {
    const char *name;
    int fontSize;
    bool bold;
    int weeks;
    int lines;
    bool showInits;
    bool graphics;
    bool colour;
    bool longTexts;   // long groups, label and meeting descriptions
    bool keyOfSymbols;
    bool dayLetters;
};

// Runs the single test below once for each FitCase listed in the instantiation.
class Fitting : public PrintFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    // The extent of a recorded text at the size it was drawn at.
    static QRectF extent(const DrawCall &call)
    {
        // Models every character as 10 units wide per point and a line as 20 units high per point,
        // at the size recorded for the call, so a shrunk text is measured shrunk; "Sales" at 10
        // points spans 5 * 10 * 10 = 500 by 200 units.
        return QRectF(call.rect.topLeft(), QSizeF(10.0 * call.fontSize * call.text.size(), 20.0 * call.fontSize));
    }
};

TEST_P(Fitting, EveryTextStaysOnThePageAndClearOfTheOthers)
{
    const FitCase &c = GetParam();
    // A group name longer than its column forces the printout to fit it.
    const QString longGroup = c.longTexts ? QStringLiteral("Research and Development (North)") : QStringLiteral("Sales");
    addLines(12, longGroup, '1');
    addLines(6, QStringLiteral("Support"), '2');
    planner.showInits = c.showInits;
    // Every kind of cell on the first line, the boxed texts included.
    const QByteArray codes = "ABCDEFGHIJKLMNO0123456789ab=*- ";
    // The first line's two grid rows get different codes at each column because of the offset by
    // h; past 31 columns the codes start again.
    for (int h = 0; h < 2; ++h)
        for (int col = 0; col < planner.columnCount(); ++col)
            planner.gridDataRows[h][col] = codes.at((col + h) % codes.size());
    // In the long cases the ten label descriptions are wider than the key's column.
    for (int i = 0; i < 10; ++i)
        planner.colouredLabels[i] = c.longTexts ? QStringLiteral("Label %1 with a description far longer than its column").arg(i)
                                                : QStringLiteral("Label %1").arg(i);
    for (int i = 0; i < 10; ++i)
        planner.meetings.append({char('a' + i), c.longTexts ? QStringLiteral("The monthly review of every project meeting %1").arg(i)
                                                              : QStringLiteral("Meeting %1").arg(i)});
    clsPrint print = makePrint();
    // Replaces the groups that makePrint set, so that group 1 matches longGroup, which need not be
    // "Sales".
    print.PrintGroupInit(2);
    print.setPrintGroup(1, longGroup);
    print.setPrintGroup(2, QStringLiteral("Support"));
    print.PrintFontSize = c.fontSize;
    print.PrintFontBold = c.bold;
    print.PrintWeeks = c.weeks;
    print.PrintLines = c.lines;
    print.PrintGraphics = c.graphics;
    print.PrintInColour = c.colour;
    print.PrintKeyOfSymbols = c.keyOfSymbols;
    print.PrintDayLetters = c.dayLetters;
    // Called after every setting is made, so the page count reflects the case's weeks and lines.
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    // The 36 and 200 point cases rely on printing lowering PrintFontSize to at most
    // MaxPrintFontSize.
    EXPECT_LE(print.PrintFontSize, MaxPrintFontSize);
    for (int page = 1; page <= print.PrintTotalPages(); ++page) {
        const QList<DrawCall> texts = target.of(DrawCall::Text, page);
        // An empty page would pass the checks below without testing anything, so each page must
        // carry text.
        ASSERT_FALSE(texts.isEmpty());
        for (int i = 0; i < texts.size(); ++i) {
            const QRectF a = extent(texts.at(i));
            // A text is off the page when its modelled extent leaves the 32000 by 32000 square.
            EXPECT_TRUE(QRectF(0, 0, 32000, 32000).contains(a))
                << "page " << page << " \"" << texts.at(i).text.toStdString() << "\" runs off the page";
            // Starting j after i checks each pair of texts once.
            for (int j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(a.intersects(extent(texts.at(j))))
                    << "page " << page << ": \"" << texts.at(i).text.toStdString() << "\" overlaps \""
                    << texts.at(j).text.toStdString() << "\"";
        }
    }
}

// The lambda turns each case's name into its test name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pages, Fitting,
    ::testing::Values(FitCase{"TenPointFourWeeks", 10, false, 4, 20, false, true, true, false, false, false},
                      FitCase{"SixteenPointBoldEightWeeksWithInitials", 16, true, 8, 20, true, true, true, true, false, false},
                      FitCase{"ShortTextsInEightNarrowWeeks", 10, false, 8, 30, true, false, false, true, false, false},
                      FitCase{"LongKeyDescriptionsMonochrome", 10, false, 4, 20, false, true, false, true, false, false},
                      FitCase{"ThirtySixPointsIsBounded", 36, false, 6, 30, false, false, true, false, false, false},
                      FitCase{"TwoHundredPointsIsBounded", 200, true, 8, 30, true, false, false, true, false, false},
                      FitCase{"KeyOfSymbolsAndDayLetters", 10, false, 8, 30, false, true, false, true, true, true},
                      FitCase{"KeyOfSymbolsAndDayLettersAtTwentyPoints", 20, true, 6, 20, true, false, true, false, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Uses makePrint's 4 weeks at 10 points, in monochrome.
TEST_F(PrintFixture, ALongKeyDescriptionShrinksToItsFloorThenEndsInAnEllipsis)
{
    addLines(1, QStringLiteral("Sales"), '1');
    // Column width at 10 points: (32000 - 700) / 4 - 100 = 7725 units, 77 characters.
    planner.colouredLabels[0] = QStringLiteral("x").repeated(90);    // fits at 8 points
    planner.colouredLabels[1] = QStringLiteral("y").repeated(400);   // fits at no size
    clsPrint print = makePrint();
    print.PrintInColour = false;
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QList<DrawCall> texts = target.of(DrawCall::Text);
    // Returns the first text drawn that starts with the given prefix.
    const auto find = [&](const QString &start) {
        return *std::find_if(texts.begin(), texts.end(), [&](const DrawCall &call) { return call.text.startsWith(start); });
    };
    const DrawCall shrunk = find(QStringLiteral(" 1 : x"));
    EXPECT_EQ(shrunk.text, QStringLiteral(" 1 : ") + planner.colouredLabels[0]);
    // The text is " 1 : " plus 90 x's, 95 characters: 95 * 10 * 8 = 7600 fits in 7725 units, while
    // 95 * 10 * 9 = 8550 does not, so 8 is the largest size that fits.
    EXPECT_EQ(shrunk.fontSize, 8);
    const DrawCall cut = find(QStringLiteral(" 2 : y"));
    EXPECT_EQ(cut.fontSize, FittedFloor(10));
    // U+2026 is the horizontal ellipsis that ends a cut text.
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026)));
    EXPECT_LE(cut.text.size() * 10 * cut.fontSize, 7725);
    // The text after it is drawn at the printout's own size again.
    EXPECT_EQ(find(QStringLiteral(" 3 : ")).fontSize, 10);
}

TEST(FittedTextTest, LeavesAFittingTextAndTheFontAlone)
{
    RecordingTarget target;
    target.setFont({QStringLiteral("Arial"), 10, false, false});
    {
        // Four characters at 10 points take 4 * 10 * 10 = 400 units, so a text exactly as wide as
        // its box is kept whole.
        const FittedText fitted(target, QStringLiteral("abcd"), 400);
        EXPECT_EQ(fitted.text(), QStringLiteral("abcd"));
        EXPECT_FALSE(fitted.reduced());
    }
    {
        // A single character at 10 points is 100 units wide, twice the 50 allowed.
        const FittedText nothing(target, QStringLiteral("abcd"), 50);
        EXPECT_TRUE(nothing.text().isEmpty());   // not even the ellipsis fits
    }
    {
        // The fourth argument bounds the height: a line is 20 * 10 = 200 units at 10 points, 160
        // at 8 and 140 at 7, so 7 is the largest size within 150.
        const FittedText lower(target, QStringLiteral("ab"), 1000, 150);   // too high at 10 points
        EXPECT_EQ(lower.text(), QStringLiteral("ab"));
        EXPECT_EQ(target.font().size, 7);
    }
    // Each FittedText lives in its own block, so here every one has been destroyed and the
    // target's font is back at 10 points.
    EXPECT_EQ(target.font().size, 10);
}

} // namespace
