/*
 * Checks how a planner becomes calendar events and then iCalendar text. PlannerEvents turns a run
 * of one code on a person's half-day rows into an all-day event. The event's summary carries the
 * person's name, the code's description and the half-days covered, and its description carries the
 * run's notes. PlannerCalendar writes those events as text, which the tests parse back with
 * libical and walk line by line with LineProblem. Every planner starts from Team(), so grid rows 2
 * and 3 are Ann's morning and afternoon and rows 4 and 5 are Bob's.
 */
#include "calendarevents.h"
#include "exchangefixture.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <memory>

namespace yw {
namespace {

using test::PlannerBuilder;

// A fixed DTSTAMP, so two exports of the same planner can be compared byte for byte.
const QDateTime Stamp(QDate(2026, 1, 2), QTime(9, 30), Qt::UTC);

PlannerBuilder Team()
{
    PlannerBuilder b(QDate(2026, 1, 5), 3);
    b.heading(QStringLiteral("Sales"));
    b.person(QStringLiteral("Sales"), QStringLiteral("Ann Smith"), QStringLiteral("AS"));
    b.person(QStringLiteral("Sales"), QStringLiteral("Bob Jones"), QStringLiteral("BJ"));
    return b;
}

// Keeps the order PlannerEvents returns, so comparing these lists also checks that order.
QStringList Summaries(const QList<CalendarEvent> &events)
{
    QStringList out;
    for (const CalendarEvent &e : events)
        out << e.summary;
    return out;
}

TEST(CalendarEvents, ARunStartingOnAnAfternoonSaysSoAndEndsOnItsLastDay)
{
    PlannerBuilder b = Team();
    // Half-days 5 to 9 run from Wednesday afternoon (column 2, half 1) to Friday afternoon (column
    // 4, half 1); the afternoon start shows in the summary, and the whole last day adds nothing.
    b.set(1, QDate(2026, 1, 7), 1, QDate(2026, 1, 9), 1, 'B');
    const QList<CalendarEvent> events = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].summary, QStringLiteral("Ann Smith: Leave Approved (from the afternoon)"));
    EXPECT_EQ(events[0].first, QDate(2026, 1, 7));
    EXPECT_EQ(events[0].last, QDate(2026, 1, 9));
}

// One run of 'H' on Ann's rows, given as half-day indexes, with the summary and first and last
// dates PlannerEvents must give for it.
struct RunCase {
    const char *label;
    int firstHalf;    // half-days from Monday 5 January morning
    int lastHalf;
    const char *summary;
    QDate first;
    QDate last;
};

class RunSummaryTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunSummaryTest, SaysWhichHalfDaysTheRunCovers)
{
    const RunCase &c = GetParam();
    PlannerBuilder b = Team();
    // Half-day h is column h / 2, on row 2 when h is even (morning) and row 3 when odd; for
    // example 11 is column 5, Monday 12 January afternoon, so AcrossAWeekend is one event from
    // Friday to the next Monday.
    for (int h = c.firstHalf; h <= c.lastHalf; ++h)
        b.planner.gridDataRows[2 + h % 2][h / 2] = 'H';
    const QList<CalendarEvent> events = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].summary, QString::fromUtf8(c.summary));
    EXPECT_EQ(events[0].first, c.first);
    EXPECT_EQ(events[0].last, c.last);
}

// A run that starts on an afternoon or ends on a morning says so in brackets, and whole days add
// nothing; each label names its test.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunSummaryTest,
    ::testing::Values(
        RunCase{"SingleMorning", 0, 0, "Ann Smith: Sick leave (morning)", QDate(2026, 1, 5), QDate(2026, 1, 5)},
        RunCase{"SingleAfternoon", 3, 3, "Ann Smith: Sick leave (afternoon)", QDate(2026, 1, 6), QDate(2026, 1, 6)},
        RunCase{"WholeDays", 2, 5, "Ann Smith: Sick leave", QDate(2026, 1, 6), QDate(2026, 1, 7)},
        RunCase{"EndsOnAMorning", 0, 2, "Ann Smith: Sick leave (until the morning)", QDate(2026, 1, 5), QDate(2026, 1, 6)},
        RunCase{"AfternoonToMorning", 1, 4, "Ann Smith: Sick leave (from the afternoon, until the morning)",
                QDate(2026, 1, 5), QDate(2026, 1, 7)},
        RunCase{"AcrossAWeekend", 8, 11, "Ann Smith: Sick leave", QDate(2026, 1, 9), QDate(2026, 1, 12)}),
    [](const ::testing::TestParamInfo<RunCase> &info) { return std::string(info.param.label); });

TEST(CalendarEvents, TwoPeopleOnOneDayAreTwoEventsAndABankHolidayIsOne)
{
    PlannerBuilder b = Team();
    // One day each for Ann and Bob, then a bank holiday written into column 5 of every row,
    // heading rows included; grid row 4 is Bob's morning, so the note falls on the bank holiday.
    b.days(1, QDate(2026, 1, 6), QDate(2026, 1, 6), 'B').days(2, QDate(2026, 1, 6), QDate(2026, 1, 6), 'D');
    b.bankHoliday(QDate(2026, 1, 12));
    b.note(4, QDate(2026, 1, 12), QStringLiteral("Office shut"));
    const QList<CalendarEvent> events = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    // The bank holiday is one event although every row holds it, and it comes first here though it
    // is the later date; a note on it is prefixed with the name on the row that carries it.
    EXPECT_EQ(Summaries(events),
              (QStringList{"Bank Holiday", "Ann Smith: Leave Approved", "Bob Jones: Conference"}));
    EXPECT_EQ(events[0].description, QStringLiteral("Bob Jones: Office shut"));
    // Two people on the same day still get distinct UIDs.
    EXPECT_NE(events[1].uid, events[2].uid);
}

TEST(CalendarEvents, NotesOfTheRunBecomeItsDescription)
{
    PlannerBuilder b = Team();
    b.days(1, QDate(2026, 1, 5), QDate(2026, 1, 6), 'C');
    // Rows 2 and 3 are Ann's morning and afternoon, both inside her Monday-to-Tuesday run. The
    // notes are joined in order with a line feed, and the CR LF inside the first becomes a bare
    // line feed.
    b.note(2, QDate(2026, 1, 5), QStringLiteral("Moving house\r\nall day")).note(3, QDate(2026, 1, 6), QStringLiteral("Back by 5"));
    const QList<CalendarEvent> events = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].description, QStringLiteral("Moving house\nall day\nBack by 5"));
}

TEST(CalendarEvents, UidsStayTheSameAcrossExportsAndDifferBetweenPeopleAndPlanners)
{
    PlannerBuilder b = Team();
    b.days(1, QDate(2026, 1, 6), QDate(2026, 1, 7), 'A').days(2, QDate(2026, 1, 6), QDate(2026, 1, 7), 'A');
    const QList<CalendarEvent> first = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    // The request approved and lengthened: the same event, updated.
    b.days(1, QDate(2026, 1, 6), QDate(2026, 1, 8), 'B');
    const QList<CalendarEvent> second = PlannerEvents(b.planner, QStringLiteral("team.yrw"));
    ASSERT_EQ(first.size(), 2);
    ASSERT_EQ(second.size(), 2);
    // After the run is lengthened and recoded the first event keeps its UID, so the UID does not
    // follow the code or last day; it does differ per person and per planner file name.
    EXPECT_EQ(first[0].uid, second[0].uid);
    EXPECT_EQ(second[0].summary, QStringLiteral("Ann Smith: Leave Approved"));
    EXPECT_NE(first[0].uid, first[1].uid);
    EXPECT_NE(first[0].uid, PlannerEvents(b.planner, QStringLiteral("other.yrw"))[0].uid);
    EXPECT_TRUE(first[0].uid.endsWith(QStringLiteral("@yearwall")));
}

// Owns the parsed libical tree and frees it with icalcomponent_free when it goes out of scope,
// including when an ASSERT returns early.
struct Parsed {
    std::unique_ptr<icalcomponent, void (*)(icalcomponent *)> root{nullptr, icalcomponent_free};
};

TEST(CalendarText, LibicalReadsBackAValidCalendarOfAllDayEvents)
{
    PlannerBuilder b = Team();
    // name1 becomes the calendar's X-WR-CALNAME, checked at the end.
    b.planner.name1 = QStringLiteral("Sales office");
    b.set(1, QDate(2026, 1, 7), 1, QDate(2026, 1, 9), 1, 'B');
    b.days(2, QDate(2026, 1, 9), QDate(2026, 1, 12), 'H');
    // Row 4 is Bob's morning on the first day of his run; the semicolon, comma and CR LF exercise
    // DESCRIPTION escaping, and libical must read them back with a plain line feed.
    b.note(4, QDate(2026, 1, 9), QStringLiteral("Flu; off, probably\r\nall week"));
    QString problem;
    const QByteArray text = PlannerCalendar(b.planner, QStringLiteral("team.yrw"), Stamp, &problem);
    ASSERT_FALSE(text.isEmpty()) << problem.toStdString();
    EXPECT_EQ(text, PlannerCalendar(b.planner, QStringLiteral("team.yrw"), Stamp, &problem))
        << "the same planner exports the same calendar";

    Parsed parsed;
    parsed.root.reset(icalparser_parse_string(text.constData()));
    ASSERT_TRUE(parsed.root);
    icalcomponent *calendar = parsed.root.get();
    ASSERT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    // icalrestriction_check applies the RFC 5545 rules on which properties each component must or
    // may have, and count_errors counts the X-LIC-ERROR properties the parser adds for lines it
    // could not read.
    EXPECT_TRUE(icalrestriction_check(calendar));
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 2);

    icalcomponent *event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
    EXPECT_STREQ(icalcomponent_get_summary(event), "Ann Smith: Leave Approved (from the afternoon)");
    // DTSTART holds a date only, and DTEND is exclusive: the run's last day, 9 January, is written
    // as 10 January.
    const icaltimetype start = icalcomponent_get_dtstart(event);
    const icaltimetype end = icalcomponent_get_dtend(event);
    EXPECT_TRUE(start.is_date);
    EXPECT_EQ(QDate(start.year, start.month, start.day), QDate(2026, 1, 7));
    EXPECT_EQ(QDate(end.year, end.month, end.day), QDate(2026, 1, 10)) << "an all-day event ends the day after";

    // Events come back in export order, Ann's then Bob's; Bob's carries the note.
    event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT);
    EXPECT_STREQ(icalcomponent_get_description(event), "Flu; off, probably\nall week");
    EXPECT_TRUE(text.contains("X-WR-CALNAME:Sales office"));
}

// What strict calendar programs ask of the text: what is wrong, or nothing.
std::string LineProblem(const QByteArray &text)
{
    // Walks the text one CR LF-ended line at a time. Lengths count octets, not characters, and the
    // CR LF itself is not counted toward the 75.
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf("\r\n", start);
        // Catches a last line without CR LF, and a lone CR or LF at the very end, because indexOf
        // then finds nothing.
        if (end < 0)
            return "the text does not end with CR LF";
        const QByteArray line = text.mid(start, end - start);
        if (line.size() > 75)
            return "a line of more than 75 octets: " + line.toStdString();
        for (const char c : line)
            if ((uchar(c) < 0x20 && c != ' ') || c == 0x7F)
                return "a control character in: " + line.toStdString();
        // A continuation line starts with the fold's space; if the next octet has the form
        // 10xxxxxx, it continues a UTF-8 letter begun on the line before, so the fold split that
        // letter.
        if (start > 0 && line.startsWith(' ') && line.size() > 1 && (uchar(line[1]) & 0xC0) == 0x80)
            return "a fold inside a UTF-8 sequence before: " + line.toStdString();
        // A line ending in a non-ASCII octet whose decoding yields U+FFFD has had its last
        // letter's octets carried onto the next line.
        if (!line.isEmpty() && (uchar(line.back()) & 0x80) && QString::fromUtf8(line).contains(QChar::ReplacementCharacter))
            return "a UTF-8 sequence cut at the end of: " + line.toStdString();
        start = end + 2;
    }
    return {};
}

// One note and the description libical must return for it, after line breaks and control
// characters have been handled.
struct FoldCase {
    const char *label;
    QString note;   // on Ann's first morning
    QString read;   // the description libical reads back
};

// Lets gtest show a case by its label rather than by the raw bytes of its strings.
void PrintTo(const FoldCase &c, std::ostream *os)
{
    *os << c.label;
}

class CalendarFolding : public ::testing::TestWithParam<FoldCase> {};

// Each note at every length around the fold, so that each kind of octet
// (one of a multi-octet letter, the end of a line) meets the 75th octet.
TEST_P(CalendarFolding, LinesEndInCrLfFoldOnWholeLettersAndCarryNoControlCharacter)
{
    // Each pass builds a fresh planner, so notes from earlier paddings do not pile up on the same
    // cell.
    for (int pad = 0; pad < 8; ++pad) {
        PlannerBuilder b = Team();
        // The calendar name mixes three-octet curly quotes, a U+0001 control character and 70
        // two-octet letters, so X-WR-CALNAME must fold too and must not carry the raw control
        // octet.
        b.planner.name1 = QStringLiteral("Sales \u201Coffice\u201D\u0001") + QString(70, QChar(0x00E9));
        b.days(1, QDate(2026, 1, 5), QDate(2026, 1, 5), 'B');
        b.note(2, QDate(2026, 1, 5), QString(pad, QLatin1Char('x')) + GetParam().note);
        QString problem;
        const QByteArray text = PlannerCalendar(b.planner, QStringLiteral("team.yrw"), Stamp, &problem);
        ASSERT_FALSE(text.isEmpty()) << problem.toStdString();
        EXPECT_EQ(LineProblem(text), std::string()) << "padding " << pad;
        EXPECT_FALSE(text.contains("\r\r")) << "padding " << pad;

        Parsed parsed;
        parsed.root.reset(icalparser_parse_string(text.constData()));
        ASSERT_TRUE(parsed.root);
        EXPECT_EQ(icalcomponent_count_errors(parsed.root.get()), 0);
        icalcomponent *event = icalcomponent_get_first_component(parsed.root.get(), ICAL_VEVENT_COMPONENT);
        ASSERT_NE(event, nullptr);
        // The padding comes back in front of the expected text, so shifting the note never changes
        // how it is read.
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(event)),
                  QString(pad, QLatin1Char('x')) + GetParam().read) << "padding " << pad;
    }
}

// In LineBreaksOfEveryKind, CR, LF and CR LF each come back as one line feed. In
// ControlCharacters, the tab becomes a space while NUL, BEL, DEL and U+0085 are dropped, giving
// "bc def". FourOctetLetters puts 90 octets of euro signs before three four-octet emoji.
INSTANTIATE_TEST_SUITE_P(
    Notes, CalendarFolding,
    ::testing::Values(
        // The note that made libical fold between a line's CR and its LF.
        FoldCase{"CurlyQuoteAnd70Letters", QStringLiteral("\u201C") + QString(70, QLatin1Char('W')),
                 QStringLiteral("\u201C") + QString(70, QLatin1Char('W'))},
        FoldCase{"LineBreaksOfEveryKind", QString(66, QLatin1Char('a')) + QStringLiteral("\rb\nc\r\nd"),
                 QString(66, QLatin1Char('a')) + QStringLiteral("\nb\nc\nd")},
        FoldCase{"ControlCharacters", QString(60, QLatin1Char('a')) + QStringLiteral("\u0000b\u0007c\td\u007Fe\u0085f"),
                 QString(60, QLatin1Char('a')) + QStringLiteral("bc def")},
        FoldCase{"FourOctetLetters", QString(30, QChar(0x20AC)) + QStringLiteral("\U0001F600\U0001F600\U0001F600"),
                 QString(30, QChar(0x20AC)) + QStringLiteral("\U0001F600\U0001F600\U0001F600")}),
    [](const ::testing::TestParamInfo<FoldCase> &info) { return std::string(info.param.label); });

TEST(CalendarText, APlannerWithNothingOnItGivesACalendarWithoutEvents)
{
    QString problem;
    // Team() sets no codes, so the text is only the VCALENDAR wrapper, still in CR LF lines.
    const QByteArray text = PlannerCalendar(Team().planner, QStringLiteral("team.yrw"), Stamp, &problem);
    ASSERT_FALSE(text.isEmpty()) << problem.toStdString();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(text.endsWith("END:VCALENDAR\r\n"));
    EXPECT_FALSE(text.contains("BEGIN:VEVENT"));
}

} // namespace
} // namespace yw
