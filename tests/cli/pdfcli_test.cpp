#include "pdfcli.h"
#include "plannerworld.h"

#include <QFileInfo>

using namespace yw;
using namespace yw::test;

namespace {

class PdfCommand : public PlannerWorld {
protected:
    const QDateTime now{QDate(2024, 3, 13), QTime(9, 30)};

    int run(const QStringList &args)
    {
        std::FILE *err = std::tmpfile();
        int argc = 1;
        char name[] = "yearwall";
        char *argv[] = {name, nullptr};
        const int code = RunPdfCommand(argc, argv, args, [this] { return paths; }, now, err);
        std::rewind(err);
        char buffer[4096] = {};
        errors = QString::fromUtf8(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
        std::fclose(err);
        return code;
    }

    QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString errors;
};

TEST_F(PdfCommand, OtherArgumentsAreNotItsBusiness)
{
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
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Sales 15 and Admin 15 lines at 10 a page, a page per group: 4 pages.
    EXPECT_TRUE(pdf.contains("/Count 4")) << pdf.left(2000).toStdString();
    EXPECT_TRUE(errors.isEmpty());

    const QString notes = plan(QStringLiteral("notes.pdf"));
    ASSERT_EQ(run({QStringLiteral("--export-notes-pdf"), QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"), notes}), 0)
        << errors.toStdString();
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
    QByteArray title("\xFE\xFF");
    for (const QChar c : QStringLiteral("Yearwall - 3 Jan 2000"))
        title += QByteArray(1, '\0') + char(c.unicode());
    EXPECT_TRUE(contentOf(out).contains("/Title (" + title + ")"));
}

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
    EXPECT_EQ(run(args), GetParam().exitCode);
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Options, PdfCommandFailure,
    ::testing::Values(FailureCase{"UnknownOption", {QStringLiteral("--colour")}, 1},
                      FailureCase{"StyleOutOfRange", {QStringLiteral("--style"), QStringLiteral("4")}, 1},
                      FailureCase{"LinesWithoutValue", {QStringLiteral("--lines")}, 1},
                      FailureCase{"TypesNotDigits", {QStringLiteral("--types"), QStringLiteral("16")}, 1},
                      FailureCase{"FromOutsideThePlanner", {QStringLiteral("--from"), QStringLiteral("2030-01-07")}, 1},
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
    EXPECT_EQ(run({QStringLiteral("--export-pdf"), text, plan(QStringLiteral("a.pdf"))}), 2);
    const QString planner = writePlanner(QStringLiteral("team.yrw"), 3, 10);
    EXPECT_EQ(run({QStringLiteral("--export-pdf"), planner, dir(QStringLiteral("missing/a.pdf"))}), 5);
    // A planner without notes has no notes printout.
    EXPECT_EQ(run({QStringLiteral("--export-notes-pdf"), planner, plan(QStringLiteral("n.pdf"))}), 7);
    EXPECT_TRUE(errors.contains(QStringLiteral("There are no notes on this planner to be printed.")));
    EXPECT_EQ(run({QStringLiteral("--export-notes-pdf"), planner}), 1);
}

} // namespace
