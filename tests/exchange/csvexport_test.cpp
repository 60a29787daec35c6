/*
 * Checks the CSV export: CsvField's quoting of single values, PlannerDaysCsv's table of one row
 * per person and working day, and LeaveTotalsCsv's totals. ParseCsv reads the output back as a
 * spreadsheet would, so the tests compare fields rather than bytes. A last test round-trips the
 * file through LibreOffice Calc when soffice is found. Office() supplies the planner for the
 * whole-file tests.
 */
#include "csvexport.h"
#include "exchangefixture.h"
#include "outputfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yw {
namespace {

using test::PlannerBuilder;

// Reads RFC 4180 text back into rows of fields, as a spreadsheet does.
QList<QStringList> ParseCsv(const QByteArray &bytes)
{
    // Drops the UTF-8 byte-order mark first, so the first heading does not begin with U+FEFF.
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, a doubled quote is one literal quote and a single quote ends the quoting;
        // commas and line breaks stay as text.
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Only records ended by CR LF are returned, so rows.size() counts the unquoted line endings.
    return rows;
}

struct FieldCase {
    const char *label;
    QString text;
    QByteArray field;
};

class CsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CsvFieldTest, QuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// A comma, quote, CR, LF or leading space makes a field quoted. A leading =, -, tab or CR gets an
// apostrophe in front, but a lone - is kept as it is. A tab alone needs no quotes, and accented
// letters stay plain UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTest,
    ::testing::Values(FieldCase{"Plain", QStringLiteral("Ann Smith"), "Ann Smith"},
                      FieldCase{"Comma", QStringLiteral("Smith, Ann"), "\"Smith, Ann\""},
                      FieldCase{"Quote", QStringLiteral("Ann \"Nan\" Smith"), "\"Ann \"\"Nan\"\" Smith\""},
                      FieldCase{"Accent", QStringLiteral("Zoë Brontë"), "Zo\xC3\xAB Bront\xC3\xAB"},
                      FieldCase{"LineBreak", QStringLiteral("one\r\ntwo"), "\"one\r\ntwo\""},
                      FieldCase{"LeadingSpace", QStringLiteral(" x"), "\" x\""},
                      FieldCase{"Formula", QStringLiteral("=HYPERLINK(\"x\")"), "\"'=HYPERLINK(\"\"x\"\")\""},
                      FieldCase{"MinusFormula", QStringLiteral("-1+2"), "'-1+2"},
                      FieldCase{"NotAvailableCode", QStringLiteral("-"), "-"},
                      FieldCase{"TabFormula", QStringLiteral("\t=1+2"), "'\t=1+2"},
                      FieldCase{"CarriageReturnFormula", QStringLiteral("\r=1+2"), "\"'\r=1+2\""},
                      FieldCase{"BareCarriageReturn", QStringLiteral("one\rtwo"), "\"one\rtwo\""},
                      FieldCase{"BareLineFeed", QStringLiteral("one\ntwo"), "\"one\ntwo\""},
                      FieldCase{"Empty", QString(), ""}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.label); });

// Two weeks from Monday 5 January 2026, ten working days, with a comma and quotes in Zoë's name.
// On Tuesday she has B in the morning and H in the afternoon, and Friday 9 January is a bank
// holiday. Notes sit on grid row 2 (her morning) and row 4 (Bob's morning).
PlannerBuilder Office()
{
    PlannerBuilder b(QDate(2026, 1, 5), 2);
    b.heading(QStringLiteral("Sales"));
    b.person(QStringLiteral("Sales"), QStringLiteral("Brontë, \"Zoë\""), QStringLiteral("ZB"));
    b.person(QStringLiteral("Sales"), QStringLiteral("Bob Jones"), QStringLiteral("BJ"));
    b.set(1, QDate(2026, 1, 6), 0, QDate(2026, 1, 6), 0, 'B').set(1, QDate(2026, 1, 6), 1, QDate(2026, 1, 6), 1, 'H');
    b.bankHoliday(QDate(2026, 1, 9));
    b.note(2, QDate(2026, 1, 6), QStringLiteral("Dentist,\r\nback at 2")).note(4, QDate(2026, 1, 6), QStringLiteral("Home"));
    return b;
}

TEST(CsvExport, OneRowPerPersonAndDayReadsBackFieldForField)
{
    const QByteArray csv = PlannerDaysCsv(Office().planner);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "a byte-order mark tells spreadsheets it is UTF-8";
    const QList<QStringList> rows = ParseCsv(csv);
    // The heading line gives no rows, and weekends are left out. Zoë's days are rows 1 to 10 and
    // Bob's are 11 to 20, so rows[2] is her Tuesday and rows[12] is Bob's.
    ASSERT_EQ(rows.size(), 1 + 2 * 10) << "headings, then two people over ten working days";
    EXPECT_EQ(rows[0], (QStringList{"Date", "Group", "Name", "Initials", "Morning code", "Morning description",
                                    "Afternoon code", "Afternoon description", "Note"}));
    // Each half-day code comes with its description, and the note keeps its comma and CR LF inside
    // one quoted field.
    EXPECT_EQ(rows[2], (QStringList{"2026-01-06", "Sales", "Brontë, \"Zoë\"", "ZB", "B", "Holiday approved", "H",
                                    "Sick leave", "Dentist,\r\nback at 2"}));
    EXPECT_EQ(rows[1], (QStringList{"2026-01-05", "Sales", "Brontë, \"Zoë\"", "ZB", "", "", "", "", ""}));
    EXPECT_EQ(rows[5], (QStringList{"2026-01-09", "Sales", "Brontë, \"Zoë\"", "ZB", "*", "Bank holiday", "*",
                                    "Bank holiday", ""}));
    EXPECT_EQ(rows[12], (QStringList{"2026-01-06", "Sales", "Bob Jones", "BJ", "", "", "", "", "Home"}));
}

TEST(CsvExport, NotesWithAnyLineBreakStayInsideTheirCell)
{
    PlannerBuilder b = Office();
    // The notes starting with a CR and with a tab gain a leading apostrophe, while the one
    // starting with a letter keeps its bare CR unchanged.
    const QString notes[] = {QStringLiteral("one\rtwo"), QStringLiteral("\rthree\nfour\r\n"), QStringLiteral("\t=cmd|' /C calc'!A0")};
    for (int day = 0; day < 3; ++day)
        b.note(4, QDate(2026, 1, 12 + day), notes[day]);
    const QList<QStringList> rows = ParseCsv(PlannerDaysCsv(b.planner));
    ASSERT_EQ(rows.size(), 1 + 2 * 10) << "a line break never ends a row";
    for (int day = 0; day < 3; ++day) {
        ASSERT_EQ(rows[16 + day].size(), 9);
        const QString expected = day == 0 ? notes[day] : QLatin1Char('\'') + notes[day];
        EXPECT_EQ(rows[16 + day][8], expected) << day;
    }
}

TEST(CsvExport, TheTotalsTableHasItsHeadersThenOneRowPerPerson)
{
    // One heading row and one row per person, the heading line excluded; Zoë's half-day of B and
    // half-day of H each appear as 0.5.
    const QList<QStringList> rows = ParseCsv(LeaveTotalsCsv(CountLeave(Office().planner, 2026)));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], (QStringList{"Sales", "Brontë, \"Zoë\"", "ZB", "0", "0.5", "0.5", "0", "0", "1"}));
}

TEST(CsvExport, OpensCleanlyInLibreOfficeCalc)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    const QString csvPath = dir.filePath(QStringLiteral("team.csv"));
    QString reason;
    ASSERT_TRUE(WriteOutputFile(csvPath, PlannerDaysCsv(Office().planner), {}, &reason)) << reason.toStdString();
    // Calc reads the file as CSV (comma, UTF-8) and writes it back out; the
    // accents and the quoted name must come through unchanged.
    QProcess calc;
    // A profile inside the temporary directory keeps Calc apart from any user profile, and it is
    // removed with the directory.
    calc.start(office, {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                        QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), QStringLiteral("--outdir"),
                        dir.filePath(QStringLiteral("out")), csvPath});
    // Waits up to two minutes for the conversion.
    ASSERT_TRUE(calc.waitForFinished(120000));
    QFile back(dir.filePath(QStringLiteral("out/team.csv")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    // Calc's LF endings become CR LF, and any CR LF turned into CR CR LF is collapsed back,
    // because ParseCsv ends rows only at CR LF.
    const QList<QStringList> rows = ParseCsv(back.readAll().replace("\n", "\r\n").replace("\r\r\n", "\r\n"));
    ASSERT_GE(rows.size(), 3);
    // Row 2 is Zoë's Tuesday: field 2 is her name and field 5 the morning description.
    EXPECT_EQ(rows[2].value(2), QStringLiteral("Brontë, \"Zoë\""));
    EXPECT_EQ(rows[2].value(5), QStringLiteral("Holiday approved"));
}

} // namespace
} // namespace yw
