/*
 * Tests the PDF export runner RunPdfCommand in process. The fixture's run gives it a one-word
 * argv, a fixed moment and the PlannerWorld paths, and captures what it writes to standard error
 * in errors. Page counts are checked through the "/Count" entry of the written PDF, and paper
 * sizes through its "/MediaBox". The failure cases check three things together: the exit code,
 * that no output file exists, and that a message was given. The whole-year case also reads the
 * printed text through pdftotext and is skipped when that tool is absent.
 */
#include "pdfcli.h"
#include "plannerworld.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace yw;
using namespace yw::test;

namespace {

class PdfCommand : public PlannerWorld {
protected:
    // Wednesday 13 March 2024 at 09:30, passed as now on every run, so which weeks are printed
    // never depends on the real clock.
    const QDateTime now{QDate(2024, 3, 13), QTime(9, 30)};

    int run(const QStringList &args)
    {
        std::FILE *err = std::tmpfile();
        int argc = 1;
        char name[] = "yearwall";
        char *argv[] = {name, nullptr};
        // The lambda captures this, so RunPdfCommand reads the fixture's paths when it calls it
        // rather than a copy taken beforehand.
        const int code = RunPdfCommand(argc, argv, args, [this] { return paths; }, now, err);
        std::rewind(err);
        // Zero-filled and read to at most 4095 bytes; the length actually read is passed to
        // fromUtf8, so errors holds exactly what was written.
        char buffer[4096] = {};
        errors = QString::fromUtf8(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
        std::fclose(err);
        return code;
    }

    // A missing or unreadable file gives an empty array, so content checks on an output that was
    // never written fail cleanly instead of throwing.
    QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString errors;
};

TEST_F(PdfCommand, OtherArgumentsAreNotItsBusiness)
{
    // -1 tells the caller these arguments belong to some other runner, and empty arguments are
    // handled the same way.
    EXPECT_EQ(run({QStringLiteral("--export-json"), QStringLiteral("x")}), -1);
    EXPECT_EQ(run({}), -1);
}

TEST_F(PdfCommand, PublishesThePlannerAndItsNotesAsPdf)
{
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 30, 10);
    const QString out = plan(QStringLiteral("team.pdf"));
    ASSERT_EQ(run({QStringLiteral("--export-pdf"), planner, out, QStringLiteral("--lines"), QStringLiteral("10"),
                   QStringLiteral("--style"), QStringLiteral("2"), QStringLiteral("--mono")}),
              0)
        << errors.toStdString();
    const QByteArray pdf = contentOf(out);
    // Every PDF file begins with the bytes "%PDF".
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Sales 15 and Admin 15 lines at 10 a page, a page per group: 4 pages.
    EXPECT_TRUE(pdf.contains("/Count 4")) << pdf.left(2000).toStdString();
    EXPECT_TRUE(errors.isEmpty());

    const QString notes = plan(QStringLiteral("notes.pdf"));
    ASSERT_EQ(run({QStringLiteral("--export-notes-pdf"), QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"), notes}), 0)
        << errors.toStdString();
    // The shipped sample's notes fit on a single page, so the page tree holds exactly one page.
    EXPECT_TRUE(contentOf(notes).contains("/Count 1"));
}

TEST_F(PdfCommand, TodayAfterThePlannerStartsAtItsFirstWeek)
{
    // The shipped sample runs from 3 January 2000 and names its left week in
    // its title; today is in 2024.
    const QString out = plan(QStringLiteral("sample.pdf"));
    ASSERT_EQ(run({QStringLiteral("--export-pdf"), QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"), out,
                   QStringLiteral("--weeks"), QStringLiteral("8")}),
              0)
        << errors.toStdString();
    // The title is matched as UTF-16BE behind the FE FF byte order mark, so each ASCII character
    // becomes a zero byte followed by the character; 'Y' becomes 00 59.
    QByteArray title("\xFE\xFF");
    for (const QChar c : QStringLiteral("Yearwall - 3 Jan 2000"))
        title += QByteArray(1, '\0') + char(c.unicode());
    EXPECT_TRUE(contentOf(out).contains("/Title (" + title + ")"));
}

// One refused option set: name becomes the test name, options follow PLANNER OUTPUT, and exitCode
// is what run must return.
struct FailureCase {
    const char *name;
    QStringList options;   // after PLANNER OUTPUT
    int exitCode;
};

class PdfCommandFailure : public PdfCommand, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PdfCommandFailure, WritesNothingAndSaysWhy)
{
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    const QString out = plan(QStringLiteral("out.pdf"));
    QStringList args = {QStringLiteral("--export-pdf"), planner, out};
    args += GetParam().options;
    // Every case must stop before writing: the exact code, no file at out, and some text on
    // standard error.
    EXPECT_EQ(run(args), GetParam().exitCode);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(errors.isEmpty());
}

// Options that cannot be parsed, or that fall outside the planner or the allowed values, give 1.
// Options that parse but select nothing give 7. For example, "--types 16" gives 1 while "--types
// 4" parses and then matches no line of a three-person planner.
INSTANTIATE_TEST_SUITE_P(
    Options, PdfCommandFailure,
    ::testing::Values(FailureCase{"UnknownOption", {QStringLiteral("--colour")}, 1},
                      FailureCase{"StyleOutOfRange", {QStringLiteral("--style"), QStringLiteral("4")}, 1},
                      FailureCase{"LinesWithoutValue", {QStringLiteral("--lines")}, 1},
                      FailureCase{"TypesNotDigits", {QStringLiteral("--types"), QStringLiteral("16")}, 1},
                      FailureCase{"FromOutsideThePlanner", {QStringLiteral("--from"), QStringLiteral("2030-01-07")}, 1},
                      FailureCase{"ToOutsideThePlanner", {QStringLiteral("--to"), QStringLiteral("2030-01-07")}, 1},
                      FailureCase{"ToBeforeFrom",
                                  {QStringLiteral("--from"), QStringLiteral("2024-03-11"), QStringLiteral("--to"),
                                   QStringLiteral("2024-03-08")},
                                  1},
                      FailureCase{"ToNotADate", {QStringLiteral("--to"), QStringLiteral("2024-13-01")}, 1},
                      FailureCase{"UnknownPaper", {QStringLiteral("--paper"), QStringLiteral("B5")}, 1},
                      FailureCase{"NoLineOfTheType", {QStringLiteral("--types"), QStringLiteral("4")}, 7},
                      FailureCase{"NoSuchGroup", {QStringLiteral("--groups"), QStringLiteral("Nobody")}, 7}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PdfCommand, BadPlannersAndOutputsGiveTheJsonCommandsCodes)
{
    const QString text = plan(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a planner\r\n");
    file.close();
    // A file that does not read as a planner gives 2.
    EXPECT_EQ(run({QStringLiteral("--export-pdf"), text, plan(QStringLiteral("a.pdf"))}), 2);
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    // An output inside a folder that does not exist gives 5, the same code as the other refused
    // outputs.
    EXPECT_EQ(run({QStringLiteral("--export-pdf"), planner, dir(QStringLiteral("missing/a.pdf"))}), 5);
    // A planner without notes has no notes printout.
    EXPECT_EQ(run({QStringLiteral("--export-notes-pdf"), planner, plan(QStringLiteral("n.pdf"))}), 7);
    EXPECT_TRUE(errors.contains(QStringLiteral("There are no notes on this planner to be printed.")));
    // With OUTPUT left out the arguments are incomplete, which gives 1.
    EXPECT_EQ(run({QStringLiteral("--export-notes-pdf"), planner}), 1);
}

TEST_F(PdfCommand, AWholeYearPrintsInOneRunAsStripsNumberedThroughTheDocument)
{
    // 30 people over 52 weeks from Monday 6 March 2023, strips of 8 weeks:
    // 7 strips (the last of 4 weeks), one page of 30 lines each.
    const QString planner = writePlanner(QStringLiteral("year.yrw"), 30, 52, QStringLiteral("20230306"));
    const QString out = plan(QStringLiteral("year.pdf"));
    ASSERT_EQ(run({QStringLiteral("--export-pdf"), planner, out, QStringLiteral("--from"), QStringLiteral("2023-03-06"),
                   QStringLiteral("--to"), QStringLiteral("2024-03-01"), QStringLiteral("--weeks"), QStringLiteral("8"),
                   QStringLiteral("--lines"), QStringLiteral("30"), QStringLiteral("--key-of-symbols"),
                   QStringLiteral("--day-letters"), QStringLiteral("--paper"), QStringLiteral("A3")}),
              0)
        << errors.toStdString();
    const QByteArray pdf = contentOf(out);
    EXPECT_TRUE(pdf.contains("/Count 7"));
    // A3 is 297 by 420 mm. 420 mm is about 1190.55 points, printed as 1191, and turned landscape
    // it is 1191 wide by 842 high.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 1191.000000 842.000000]"));   // A3 landscape

    // The page count and paper checks above have already run; only the text checks need the
    // external pdftotext tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // \s+ lets pdftotext put any spacing or line breaks between the words of the page footer.
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral("Page\\s+7\\s+of\\s+7"))));
    // Every week heading once (the title line, "Yearwall - 6 Mar 2023 : ...",
    // names the first week on every page), the day letters, the whole key.
    for (QDate monday(2023, 3, 6); monday <= QDate(2024, 2, 26); monday = monday.addDays(7)) {
        const QString heading = QLocale(QLocale::English).toString(monday, QStringLiteral("d MMM yyyy"));
        // The lookbehinds skip a date right after a digit or after "- ". The first keeps "6 Mar
        // 2023" from matching inside a longer date such as "16 Mar 2023". The second skips the
        // title line's copy, so each heading counts once.
        EXPECT_EQ(printed.count(QRegularExpression(QStringLiteral("(?<![0-9])(?<!- )") + heading)), 1)
            << heading.toStdString();
    }
    EXPECT_TRUE(printed.contains(QStringLiteral("Holiday requested")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Project presentation")));
    // With --key-of-symbols each of the 7 strip pages carries one key.
    EXPECT_EQ(printed.count(QStringLiteral("Key :")), 7);
}

TEST_F(PdfCommand, TheNotesTakeAPaperAndNoOtherOption)
{
    const QString notes = plan(QStringLiteral("notes.pdf"));
    const QString sample = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw");
    ASSERT_EQ(run({QStringLiteral("--export-notes-pdf"), sample, notes, QStringLiteral("--paper"), QStringLiteral("Letter")}), 0)
        << errors.toStdString();
    // US Letter is 8.5 by 11 inches, and at 72 points an inch that is 612 by 792; landscape puts
    // the 792 first.
    EXPECT_TRUE(contentOf(notes).contains("/MediaBox [0 0 792.000000 612.000000]"));   // Letter landscape
    // --weeks is a valid option for the planner printout but not for the notes, so it is refused
    // with 1.
    EXPECT_EQ(run({QStringLiteral("--export-notes-pdf"), sample, plan(QStringLiteral("n2.pdf")), QStringLiteral("--weeks"),
                   QStringLiteral("4")}),
              1);
}

} // namespace
