/*
 * Tests the web page runner RunWebPageCommand in process, with today fixed at 13 March 2024 and
 * standard error captured in errors. Weeks on the page are checked by "id=\"wYYYY-MM-DD\"" anchors
 * and counted by their "<th colspan=\"5\"" headings. Lines are counted by "<tr class=\"am\">"
 * rows. Option refusals must give 1 or 7, leave no file, and start the message with "Yearwall (".
 * Unreadable planners and refused outputs give 2 and 5.
 */
#include "webpagecli.h"
#include "plannerworld.h"

#include <QFileInfo>

using namespace yw;
using namespace yw::test;

namespace {

class WebPageCommand : public PlannerWorld {
protected:
    // Wednesday 13 March 2024, so the current week is the one of Monday 11 March.
    const QDateTime now{QDate(2024, 3, 13), QTime(9, 30)};

    int run(const QStringList &args)
    {
        std::FILE *err = std::tmpfile();
        int argc = 1;
        char name[] = "yearwall";
        char *argv[] = {name, nullptr};
        // Unlike the PDF runner, this one takes no paths lambda; argv carries only the program
        // name.
        const int code = RunWebPageCommand(argc, argv, args, now, err);
        std::rewind(err);
        char buffer[4096] = {};
        errors = QString::fromUtf8(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
        std::fclose(err);
        return code;
    }

    static QString contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QString errors;
};

TEST_F(WebPageCommand, PublishesFromTheCurrentWeekOrTheWeeksAsked)
{
    // -1 means the arguments belong to another runner.
    EXPECT_EQ(run({QStringLiteral("--export-pdf"), QStringLiteral("x")}), -1);
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 6, 10);   // 4 Mar to 6 May 2024
    const QString out = plan(QStringLiteral("team.html"));
    ASSERT_EQ(run({QStringLiteral("--export-html"), planner, out}), 0) << errors.toStdString();
    QString page = contentOf(out);
    // Today is in the week of 11 March: that week to the end, nine weeks.
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"w2024-03-11\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("id=\"w2024-03-04\"")));
    // Each week has one heading spanning five columns, so counting headings counts weeks.
    EXPECT_EQ(page.count(QStringLiteral("<th colspan=\"5\"")), 9);
    // One row of class am per planner line: 6 here, and 3 once only Admin is kept.
    EXPECT_EQ(page.count(QStringLiteral("<tr class=\"am\">")), 6);

    // --from 2024-03-06 is a Wednesday, and the page starts at that week's Monday, 4 March;
    // --weeks 2 then gives two headings.
    ASSERT_EQ(run({QStringLiteral("--export-html"), planner, out, QStringLiteral("--from"), QStringLiteral("2024-03-06"),
                   QStringLiteral("--weeks"), QStringLiteral("2"), QStringLiteral("--groups"), QStringLiteral("Admin")}),
              0)
        << errors.toStdString();
    page = contentOf(out);
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"w2024-03-04\"")));
    EXPECT_EQ(page.count(QStringLiteral("<th colspan=\"5\"")), 2);
    EXPECT_EQ(page.count(QStringLiteral("<tr class=\"am\">")), 3);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WebPageCommand, TodayAfterThePlannerStartsAtItsFirstWeekAndHonoursTheWeeks)
{
    // The shipped sample runs from 3 January 2000; today is in 2024.
    const QString sample = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw");
    const QString out = plan(QStringLiteral("sample.html"));
    ASSERT_EQ(run({QStringLiteral("--export-html"), sample, out, QStringLiteral("--weeks"), QStringLiteral("8")}), 0)
        << errors.toStdString();
    const QString page = contentOf(out);
    // The page starts at the planner's first Monday because today lies after its last week, and
    // --weeks 8 still limits it to eight.
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"w2000-01-03\"")));
    EXPECT_EQ(page.count(QStringLiteral("<th colspan=\"5\"")), 8);
}

// name becomes the test name, options follow PLANNER OUTPUT, and exitCode is what run must return.
struct FailureCase {
    const char *name;
    QStringList options;   // after PLANNER OUTPUT
    int exitCode;
};

class WebPageCommandFailure : public WebPageCommand, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebPageCommandFailure, WritesNothingAndSaysWhy)
{
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    const QString out = plan(QStringLiteral("out.html"));
    QStringList args = {QStringLiteral("--export-html"), planner, out};
    args += GetParam().options;
    EXPECT_EQ(run(args), GetParam().exitCode);
    EXPECT_FALSE(QFileInfo::exists(out));
    // Every failure message starts with the program's "Yearwall (" prefix.
    EXPECT_TRUE(errors.startsWith(QStringLiteral("Yearwall ("))) << errors.toStdString();
}

// 3 March 2024 is the Sunday before the planner's first Monday, so it lies outside the planner.
// --weeks 53 is out of range. Valid options that select no line give 7.
INSTANTIATE_TEST_SUITE_P(
    Options, WebPageCommandFailure,
    ::testing::Values(FailureCase{"UnknownOption", {QStringLiteral("--mono")}, 1},
                      FailureCase{"WeeksOutOfRange", {QStringLiteral("--weeks"), QStringLiteral("53")}, 1},
                      FailureCase{"WeeksWithoutValue", {QStringLiteral("--weeks")}, 1},
                      FailureCase{"TypesNotDigits", {QStringLiteral("--types"), QStringLiteral("16")}, 1},
                      FailureCase{"FromBeforeThePlanner", {QStringLiteral("--from"), QStringLiteral("2024-03-03")}, 1},
                      FailureCase{"FromAfterThePlanner", {QStringLiteral("--from"), QStringLiteral("2030-01-07")}, 1},
                      FailureCase{"NoLineOfTheType", {QStringLiteral("--types"), QStringLiteral("4")}, 7},
                      FailureCase{"NoSuchGroup", {QStringLiteral("--groups"), QStringLiteral("Nobody")}, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(WebPageCommand, BadPlannersAndOutputsGiveTheCommandsCodes)
{
    const QString text = plan(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a planner\r\n");
    file.close();
    // Text that does not read as a planner gives 2.
    EXPECT_EQ(run({QStringLiteral("--export-html"), text, plan(QStringLiteral("a.html"))}), 2);
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    EXPECT_EQ(run({QStringLiteral("--export-html"), planner, dir(QStringLiteral("missing/a.html"))}), 5);
    // The page never replaces a planner.
    const QString other = writePlanner(QStringLiteral("other.yrw"), 3, 10);
    // A planner given as OUTPUT is refused with 5, and the check after confirms its header was
    // left in place.
    EXPECT_EQ(run({QStringLiteral("--export-html"), planner, other}), 5);
    EXPECT_TRUE(contentOf(other).startsWith(QStringLiteral("Yearwall")));
    // Without OUTPUT the arguments are incomplete, which gives 1.
    EXPECT_EQ(run({QStringLiteral("--export-html"), planner}), 1);
}

} // namespace
