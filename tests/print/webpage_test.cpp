/*
 * Tests the HTML page that WebPage builds from the planner fixture. The checks cover where each
 * half-day that shows something lands, the escaping of every planner text, single definitions of
 * the picture styles, the names column, the default week span and the line filters. Every render
 * uses one fixed moment. The page is read with regular expressions. cells() rebuilds each cell's
 * row and column from the paragraph order and the gap classes, the way a browser places them. Two
 * parameterised suites run span cases and filter cases through shared checks.
 */
#include "printfixture.h"
#include "qtapp.h"
#include "webpage.h"

#include <QRegularExpression>

using namespace yw;

namespace {

// The pictures draw letters, which need the application's fonts.
class WebPageTest : public WithTestApp, public PrintFixture {
protected:
    // One fixed moment for every render in a test, so pages built with different options differ
    // only by those options.
    const QDateTime now{QDate(2024, 1, 3), QTime(9, 30)};

    QString page(const WebPageOptions &options)
    {
        return QString::fromUtf8(WebPage(planner, calendar, options, now));
    }
    WebPageOptions weeks(int first, int count)
    {
        WebPageOptions options;
        options.firstWeek = first;
        options.weeks = count;
        return options;
    }
    static int count(const QString &text, const QString &what) { return int(text.count(what)); }
    // The markup of the cell with this title, up to the next cell.
    static QString cellWithTitle(const QString &text, const QString &title)
    {
        // The match must be the exact title followed by an empty cell's close, so a longer title
        // that merely starts the same way is not found.
        const qsizetype end = text.indexOf(QStringLiteral(" title=\"") + title + QStringLiteral("\"></i>"));
        if (end < 0)
            return {};
        // Walks back to the "<i" that opens that cell and keeps everything through its "</i>"; the
        // 4 is the length of that closing tag.
        const qsizetype at = text.lastIndexOf(QStringLiteral("<i"), end);
        return text.mid(at, text.indexOf(QStringLiteral("</i>"), end) + 4 - at);
    }

    // A cell the page writes: its half-day row in the page's order, the
    // half-day it stands at (counted from the page's first column), its
    // picture class and its title.
    struct PageCell {
        // Counts every <p> in the page from 0, so half-day rows that write no cell still take a
        // number.
        int row;
        int column;
        QString picture;
        QString title;
    };
    // The cells of the chart, placed as a browser places them: after the
    // empty half-days their gap class moves them past.
    static QList<PageCell> cells(const QString &text)
    {
        // Non-greedy, so each paragraph stops at its own </p> rather than the last one in the
        // page.
        static const QRegularExpression rowPattern(QStringLiteral("<p>(.*?)</p>"));
        // A quoted class can hold several names (capture 1) and a bare class holds one (capture
        // 2); the title is capture 3.
        static const QRegularExpression cellPattern(
            QStringLiteral("<i(?: class=(?:\"([^\"]*)\"|(\\S+)))? title=\"([^\"]*)\"></i>"));
        QList<PageCell> found;
        int row = 0;
        for (auto rows = rowPattern.globalMatch(text); rows.hasNext(); ++row) {
            const QRegularExpressionMatch rowMatch = rows.next();
            int column = 0;
            qsizetype parsed = 0;
            // Each cell takes one column, so the next cell starts just after it unless a gap class
            // moves it further.
            for (auto it = cellPattern.globalMatch(rowMatch.captured(1)); it.hasNext(); ++column) {
                const QRegularExpressionMatch cell = it.next();
                // Each cell must start where the previous one ended; any other markup between
                // cells fails here.
                EXPECT_EQ(cell.capturedStart(), parsed) << "only cells in a row";
                parsed = cell.capturedEnd();
                QString picture;
                for (const QString &name : (cell.captured(1) + cell.captured(2)).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    // A gap class gN adds N skipped columns. For example, the first cell in a row
                    // with classes "g14" and a picture name sits at column 14, and the next cell
                    // would start at 15.
                    if (name.startsWith(QLatin1Char('g')))
                        column += name.mid(1).toInt();
                    else
                        picture = name;
                }
                found.append({row, column, picture, cell.captured(3)});
            }
            // The last cell must also end the row, so trailing markup fails too.
            EXPECT_EQ(parsed, rowMatch.captured(1).size()) << "only cells in a row";
        }
        return found;
    }
};

TEST_F(WebPageTest, EveryHalfDayThatShowsSomethingIsOneCellAtItsPlaceWithItsTitle)
{
    addLines(3, QStringLiteral("Sales"), '1');
    // Rows alternate am and pm for each line; columns count days, five a week, so column 5 is
    // Monday of the second week.
    planner.gridDataRows[0][5] = 'B';       // Person1, Monday am of week 2
    planner.gridDataRows[0][7] = 'B';       // Person1, Wednesday am of week 2
    planner.gridDataRows[3][6] = '3';       // Person2, Tuesday pm of week 2
    planner.gridDataRows[5][24] = 'C';      // Person3, Friday pm of week 5: the last shown half-day
    planner.gridDataRows[4][30] = 'C';      // week 7: outside the span
    planner.notes = {{2, 19, QStringLiteral("Away")}};   // Person2, Friday am of week 4, an empty half-day
    // Shows planner weeks 1 to 4 (counting from 0), so grid columns 5 to 24 become page columns 0
    // to 19; for example, column 24 lands at 24 − 5 = 19.
    const QString text = page(weeks(1, 4));

    // Three lines of two half-day rows; the empty half-days are not written.
    const QList<PageCell> written = cells(text);
    struct Expected {
        int row, column;
        const char *picture, *title;   // picture "": not checked
    };
    // Listed in page order: by row first, then by column within the row, which is the order
    // cells() returns them.
    const Expected expected[] = {
        {0, 0, "p2", "Person1, Monday am, 8 Jan 2024: Holiday approved"},
        {0, 2, "p2", "Person1, Wednesday am, 10 Jan 2024: Holiday approved"},
        {2, 14, "", "Person2, Friday am, 26 Jan 2024: (Empty cell) (Note : Away)"},
        {3, 1, "", "Person2, Tuesday pm, 9 Jan 2024: (Unused)"},
        {5, 19, "", "Person3, Friday pm, 2 Feb 2024: Non-holiday leave"},
    };
    ASSERT_EQ(written.size(), std::size(expected)) << text.toStdString();
    for (qsizetype i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i].row, expected[i].row) << i;
        EXPECT_EQ(written[i].column, expected[i].column) << i;
        EXPECT_EQ(written[i].title, QLatin1String(expected[i].title)) << i;
        if (*expected[i].picture) {
            EXPECT_EQ(written[i].picture, QLatin1String(expected[i].picture)) << i;
        }
    }
    // Three lines of two half-day rows give six paragraphs, and every row is written, even one
    // with no cells.
    EXPECT_EQ(text.count(QStringLiteral("<p>")), 3 * 2);
    // A gap class moves a cell one half-day per empty half-day.
    EXPECT_TRUE(text.contains(QStringLiteral(".g1{margin-left:21px}")));
    EXPECT_TRUE(text.contains(QStringLiteral(".g14{margin-left:294px}")));
    // Week headings and their anchors, the odd weeks shaded as on screen:
    // the first shown week is the planner's second, so the shading starts
    // with it.
    for (const char *week : {"8 Jan 2024", "15 Jan 2024", "22 Jan 2024", "29 Jan 2024"})
        EXPECT_TRUE(text.contains(QStringLiteral("></a>%1</b>").arg(QLatin1String(week)))) << week;
    EXPECT_TRUE(text.contains(QStringLiteral("id=\"w2024-01-08\"")));
    EXPECT_FALSE(text.contains(QStringLiteral("5 Feb 2024")));
    // The shading repeats every 210 pixels, which is two weeks at 105 pixels (5 × 21) each.
    // Starting at planner week 1 offsets it by one week; starting at week 2 (next line) it has no
    // offset.
    EXPECT_TRUE(text.contains(QStringLiteral("#c0ffff 105px) 105px 0/210px 100%}")));
    EXPECT_TRUE(page(weeks(2, 4)).contains(QStringLiteral("#c0ffff 105px) 0 0/210px 100%}")));
}

TEST_F(WebPageTest, EveryPlannerTextIsEscapedAndThePageRunsNothing)
{
    // Each text below puts markup, quotes or ampersands into a different place on the page: the
    // title, names, meetings, labels and notes.
    planner.name1 = QStringLiteral("Sales & <b>Marketing</b>");
    planner.name2 = QStringLiteral("\"quoted\" 'single'");
    addLines(1, QStringLiteral("R&D <i>"), '1');
    planner.nameLines[0] = NameLine::make(QStringLiteral("R&D <i>"), QStringLiteral("<script>alert(1)</script>"),
                                          QStringLiteral("<a>"), QStringLiteral("1"));
    planner.showInits = false;
    planner.gridDataRows[0][0] = 'a';
    planner.meetings = {{'a', QStringLiteral("Board <img src=x onerror=alert(2)>")}};
    planner.colouredLabels[2] = QStringLiteral("On site & \"away\"");
    // In the title this note's CRLF becomes a single "/", so the tooltip stays on one line.
    planner.notes = {{1, 0, QStringLiteral("Back at <5pm> & then\r\nhome")}};
    const QString text = page(weeks(0, 2));

    // The planner's tags appear only in escaped form, so none of them becomes an element.
    EXPECT_FALSE(text.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains(QStringLiteral("<img")));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<i>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<a>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>Sales &amp; &lt;b&gt;Marketing&lt;/b&gt;</title>")));
    EXPECT_TRUE(text.contains(QStringLiteral("&quot;quoted&quot; 'single'")));
    EXPECT_TRUE(text.contains(QStringLiteral(">&lt;script&gt;alert(1)&lt;/script&gt;</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Board &lt;img src=x onerror=alert(2)&gt;")));
    EXPECT_TRUE(text.contains(QStringLiteral("On site &amp; &quot;away&quot;")));
    // The note on the empty afternoon, on one line, in the cell's title.
    EXPECT_FALSE(cellWithTitle(text, QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;, Monday pm, 1 Jan 2024: "
                                                    "(Empty cell) (Note : Back at &lt;5pm&gt; &amp; then/home)"))
                     .isEmpty())
        << text.toStdString();
}

TEST_F(WebPageTest, EachPictureIsDefinedOnceAndReferencedByEveryCell)
{
    // Twenty lines fully booked with one code across eight weeks give 20 × 2 × 40 = 1600 cells.
    // Each line's morning of column 2 then becomes a bank holiday, and one half-day carries a
    // note.
    addLines(20, QStringLiteral("Sales"), '1');
    for (QByteArray &row : planner.gridDataRows)
        row.fill('A');
    for (int k = 0; k < 20; ++k)
        planner.gridDataRows[2 * k][2] = CellCode::BankHoliday;
    planner.notes = {{0, 0, QStringLiteral("n")}};
    const QString text = page(weeks(0, 8));

    // On screen a bitmap, on paper the drawing.
    EXPECT_EQ(count(text, QStringLiteral(".p1{background-image:url(\"data:image/png;base64,")), 1);
    EXPECT_EQ(count(text, QStringLiteral(".p1{background-image:url(\"data:image/svg+xml,")), 1);
    EXPECT_GT(text.indexOf(QStringLiteral(".p1{background-image:url(\"data:image/svg+xml,")),
              text.indexOf(QStringLiteral("@media print{\n.p")));
    // 1600 cells, minus the 20 bank holiday cells and the single noted cell, whose class list
    // differs, leaves 1579.
    EXPECT_EQ(count(text, QStringLiteral("<i class=p1 title=")), 20 * 2 * 40 - 20 - 1);
    EXPECT_EQ(count(text, QStringLiteral("<i class=p16 title=")), 20);
    EXPECT_EQ(count(text, QStringLiteral("<i class=p1></i>")), 1);    // the key's
    EXPECT_EQ(count(text, QStringLiteral("<i class=p16></i>")), 1);
    // The note mark over the holiday picture is a picture of its own.
    EXPECT_EQ(count(text, QStringLiteral(".p1n")), 2);   // the bitmap and the drawing
    // Every picture used has its definition, and none is defined twice.
    const QRegularExpression use(QStringLiteral(" class=\"?(p[0-9n]+)[ \">]"));
    QSet<QString> used;
    for (auto it = use.globalMatch(text); it.hasNext();)
        used.insert(it.next().captured(1));
    EXPECT_FALSE(used.isEmpty());
    // Each used picture needs exactly one bitmap and one drawing definition; a missing or repeated
    // one fails.
    for (const QString &id : used)
        for (const char *type : {"png;base64", "svg+xml"})
            EXPECT_EQ(count(text, QStringLiteral(".%1{background-image:url(\"data:image/%2,").arg(id, QLatin1String(type))), 1)
                << id.toStdString() << type;
    // The bank holiday column's heading says so.
    EXPECT_TRUE(text.contains(QStringLiteral("<b class=\"bh\" title=\"Wednesday 3 Jan 2024: Bank Holiday\">W</b>")));
    // The pictures are in the page, with nothing fetched from anywhere.
    EXPECT_FALSE(text.contains(QStringLiteral("http://")) && text.contains(QStringLiteral("src=")));
    EXPECT_FALSE(text.contains(QStringLiteral("<link")));
}

TEST_F(WebPageTest, NamesColumnFollowsTheInitialsSetting)
{
    // The name prefix gives these lines the names Ann1 and Ann2.
    addLines(2, QStringLiteral("Sales"), '1', QStringLiteral("Ann"));
    // An empty name makes this line a group heading, shown with its group in brackets.
    addLines(1, QStringLiteral("Support"), '2', QString());   // a group heading
    planner.showInits = false;
    QString text = page(weeks(0, 1));
    EXPECT_TRUE(text.contains(QStringLiteral("<b class=\"n\" id=\"n1\" title=\"Ann1\">Ann1</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral(">(Support)</b>")));
    EXPECT_FALSE(text.contains(QStringLiteral("class=\"n i\"")));

    // With initials shown, each line gets a group cell and a separate initials cell.
    planner.showInits = true;
    text = page(weeks(0, 1));
    EXPECT_TRUE(text.contains(QStringLiteral("class=\"n g\" id=\"n1\" title=\"Ann1\">Sales</b>")));
    // The second Sales line leaves its group blank, as the names grid does.
    EXPECT_TRUE(text.contains(QStringLiteral("class=\"n g\" id=\"n2\" title=\"Ann2\"></b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("class=\"n i\" title=\"Ann2\">P2</b>")));
}

struct SpanCase {
    const char *name;
    int weekCount;
    QDate today;
    int firstWeek;
    int weeks;
};

class WebPageSpan : public WebPageTest, public ::testing::WithParamInterface<SpanCase> {};

// The default span starts at the week holding today and runs to the planner's end, with at most 52
// weeks. For example, 24 Jan falls in week 3 of an 8-week planner, so 8 − 3 = 5 weeks; a date
// after the end gives only the last week.
TEST_P(WebPageSpan, RunsFromTheCurrentWeekToTheEndAtMostAYear)
{
    planner.weekCount = GetParam().weekCount;
    ScriptedMessenger quiet;
    // The scripted messenger absorbs any messages the calendar build sends, so they do not stop
    // the test.
    ASSERT_TRUE(BuildWeekCalendar(planner, calendar, GetParam().today, quiet));
    const WebPageOptions options = DefaultWebPageOptions(planner, calendar);
    EXPECT_EQ(options.firstWeek, GetParam().firstWeek);
    EXPECT_EQ(options.weeks, GetParam().weeks);
    EXPECT_TRUE(options.types.isEmpty());
    EXPECT_TRUE(options.groups.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, WebPageSpan,
    ::testing::Values(SpanCase{"FirstWeek", 8, QDate(2024, 1, 3), 0, 8},
                      SpanCase{"MidPlanner", 8, QDate(2024, 1, 24), 3, 5},
                      SpanCase{"LongPlannerStopsAtAYear", 104, QDate(2024, 1, 3), 0, 52},
                      SpanCase{"AfterTheEndShowsTheLastWeek", 8, QDate(2024, 6, 3), 7, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// types holds one character per type code; an empty types or groups value applies no filter of
// that kind.
struct FilterCase {
    const char *name;
    QString types;
    QStringList groups;
    QList<int> lines;
};

class WebPageFilter : public WebPageTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(WebPageFilter, ShowsTheChosenTypesAndGroups)
{
    // The trailing comments give each line's index, which is the value WebPageLines returns.
    addLines(2, QStringLiteral("Sales"), '1');     // 0, 1
    addLines(1, QStringLiteral("Support"), '2');   // 2
    addLines(1, QStringLiteral("Sales"), '3');     // 3
    // This group has spaces around it and no type, so it matches "Support" only after trimming,
    // and it drops out once any type is chosen.
    addLines(1, QStringLiteral(" Support "), ' '); // 4: no type
    WebPageOptions options = weeks(0, 2);
    options.types = GetParam().types;
    options.groups = GetParam().groups;
    EXPECT_EQ(WebPageLines(planner, options), GetParam().lines);
    const QString text = page(options);
    // Each shown line is one div, so the count must equal the number of filtered lines.
    EXPECT_EQ(count(text, QStringLiteral("<div class=\"l\">")), GetParam().lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Options, WebPageFilter,
    ::testing::Values(FilterCase{"Everyone", {}, {}, {0, 1, 2, 3, 4}},
                      FilterCase{"OneType", QStringLiteral("1"), {}, {0, 1}},
                      FilterCase{"TwoTypesLeaveOutUntyped", QStringLiteral("23"), {}, {2, 3}},
                      FilterCase{"GroupsTrimmed", {}, {QStringLiteral("Support")}, {2, 4}},
                      FilterCase{"TypeAndGroup", QStringLiteral("13"), {QStringLiteral("Sales")}, {0, 1, 3}},
                      FilterCase{"NoSuchGroup", {}, {QStringLiteral("Nobody")}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WebPageTest, SpanIsCutToThePlannerAndTheKeyListsWhatIsDescribed)
{
    addLines(1, QStringLiteral("Sales"), '1');
    planner.colouredLabels[4] = QStringLiteral("Working from home");
    planner.meetings = {{'c', QStringLiteral("Board")}, {'=', QStringLiteral("Any other")}};
    // Asks for 30 weeks from week 6, but only two weeks are written, with five day headings each,
    // because the span stops at the planner's last week.
    const QString text = page(weeks(6, 30));
    EXPECT_EQ(count(text, QStringLiteral("<a class=\"w\"")), 2);
    EXPECT_EQ(count(text, QStringLiteral("<b title=\"")), 2 * 5);   // the day headings
    EXPECT_TRUE(text.contains(QStringLiteral("<i class=p22></i>Working from home</li>")));
    // The key lists only the labels that have a description, so the unused ones do not appear.
    EXPECT_EQ(count(text, QStringLiteral("(Unused)")), 0);
    EXPECT_TRUE(text.contains(QStringLiteral("<i class=p31></i>Board</li>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<i class=p28></i>Any other</li>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Holiday requested</li>")));
    // Printing is set to landscape, and the names and headings use sticky positioning to stay in
    // view while scrolling.
    EXPECT_TRUE(text.contains(QStringLiteral("@page{size:landscape")));
    EXPECT_TRUE(text.contains(QStringLiteral("position:sticky")));
}

} // namespace
