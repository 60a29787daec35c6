/*
 * Tests the JSON export and import of a planner against the limits of the file layout. Export must
 * give exactly the known keys with trimmed values and the Monday start date. An export imported
 * again must give the planner back. Import must refuse, with a message naming the field and
 * reason, whatever the layout cannot hold, and leave the planner empty. setAt and setIn edit one
 * value deep inside an exported object to build each refused case.
 */
#include "format_fixture.h"
#include "plannerfile.h"
#include "plannerjson.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace yw;

namespace {

const QDate Today(2024, 6, 3);

Planner examplePlanner()
{
    Planner planner;
    // EXPECT and not ASSERT, because a helper that returns a value cannot use ASSERT.
    EXPECT_EQ(ReadCheckedPlanner(exampleFile(), Today, planner), PlannerOk);
    return planner;
}

QByteArray toBytes(const QJsonObject &o)
{
    return QJsonDocument(o).toJson();
}

// Sets a value at a path of keys and array indexes inside a JSON object.
void setAt(QJsonObject &o, const QStringList &path, const QJsonValue &value);

void setIn(QJsonValueRef ref, QStringList path, const QJsonValue &value)
{
    // An empty path means the end is reached, and the value replaces what the reference points at.
    if (path.isEmpty()) {
        ref = value;
        return;
    }
    if (ref.isArray()) {
        // A nested array or object cannot be changed through the reference in place, so it is
        // copied out, changed and assigned back.
        QJsonArray a = ref.toArray();
        const int i = path.takeFirst().toInt();
        // An index equal to the size appends a null first, so a path can add one entry past the
        // end, as "gridDataRows", "4" does.
        if (i == a.size())
            a.append(QJsonValue());
        setIn(a[i], path, value);
        ref = a;
    } else {
        // Anything that is not an array counts as an object; a key that does not exist yet gives
        // an empty object, so a new key is added beneath it.
        QJsonObject o = ref.toObject();
        setAt(o, path, value);
        ref = o;
    }
}

void setAt(QJsonObject &o, const QStringList &path, const QJsonValue &value)
{
    QStringList rest = path;
    const QString key = rest.takeFirst();
    if (rest.isEmpty())
        o[key] = value;
    else
        setIn(o[key], rest, value);
}

} // namespace

TEST(PlannerJson, ExportHoldsExactlyTheKeysAndTrimmedValues)
{
    const QJsonObject o = PlannerToJson(examplePlanner());
    const QStringList keys = {"colouredLabels", "employeeTypeDescriptions", "gridDataRows", "meetings",
                              "name1", "name2", "nameLines", "notes", "printAction", "printGroups",
                              "quickBackupFilePath", "quickBackupOn", "showInits", "startDate",
                              "titleBarMode", "weekCount"};
    // QJsonObject keeps its keys sorted, so the list is compared in alphabetical order.
    EXPECT_EQ(o.keys(), keys);
    EXPECT_EQ(o["startDate"].toString(), QStringLiteral("19990104"));
    EXPECT_EQ(o["weekCount"].toInt(), 4);
    EXPECT_EQ(o["titleBarMode"].toString(), QStringLiteral("1"));
    const QJsonObject bob = o["nameLines"][1].toObject();
    EXPECT_EQ(bob["name"].toString(), QStringLiteral("Bob Jones"));
    EXPECT_EQ(bob["workStartDate"].toString(), QString());
    EXPECT_EQ(bob["initials"].toString(), QStringLiteral("BJ"));
    EXPECT_EQ(o["meetings"][0].toObject()["letter"].toString(), QStringLiteral("a"));
    EXPECT_EQ(o["notes"][0].toObject()["text"].toString(), QStringLiteral("Bring the slides\r\nand the handouts"));
    EXPECT_EQ(o["notes"][0].toObject()["column"].toInt(), 7);
    // The row holds 20 columns: 14 blanks and 6 dashes.
    EXPECT_EQ(o["gridDataRows"][2].toString(), QString(14, QLatin1Char(' ')) + QString(6, QLatin1Char('-')));
}

TEST(PlannerJson, StartDateIsThePlannersMonday)
{
    Planner p = examplePlanner();
    p.startDate = QStringLiteral("19990110");   // a Sunday
    // 10 January 1999 was a Sunday and is exported as 4 January, the Monday that starts its week.
    EXPECT_EQ(PlannerToJson(p)["startDate"].toString(), QStringLiteral("19990104"));
}

TEST(PlannerJson, ImportOfAnExportGivesThePlannerBack)
{
    Planner p = examplePlanner();
    // The name contains characters that Windows-1252 can hold, as the file layout requires.
    p.name1 = QStringLiteral("Caf\u00E9 \u20AC & co");
    p.quickBackupOn = true;
    p.quickBackupFilePath = QStringLiteral("/mnt/backup/sales.yrw");
    p.meetings.append({'=', QStringLiteral("Other \u00FE meeting")});
    Planner back;
    QString error;
    ASSERT_TRUE(PlannerFromJson(toBytes(PlannerToJson(p)), Today, back, error)) << error.toStdString();
    EXPECT_EQ(back, p);
}

TEST(PlannerJson, NotesAreOrderedAndTheirLineBreaksBecomeCrLf)
{
    QJsonObject o = PlannerToJson(examplePlanner());
    QJsonArray notes = o["notes"].toArray();
    notes.append(QJsonObject{{"row", 0}, {"column", 7}, {"text", "a\nb\rc"}});
    notes.append(QJsonObject{{"row", 3}, {"column", 1}, {"text", "first"}});
    o["notes"] = notes;
    Planner p;
    QString error;
    ASSERT_TRUE(PlannerFromJson(toBytes(o), Today, p, error)) << error.toStdString();
    ASSERT_EQ(p.notes.size(), 3);
    // Notes are sorted by column and then by row: (3,1) comes first, then (0,7), then the
    // example's note at row 2, column 7.
    EXPECT_EQ(p.notes[0], (Note{3, 1, QStringLiteral("first")}));
    // Each bare LF or CR becomes CR LF.
    EXPECT_EQ(p.notes[1], (Note{0, 7, QStringLiteral("a\r\nb\r\nc")}));
    EXPECT_EQ(p.notes[2].row, 2);
}

TEST(PlannerJson, RefusesWhatTheLayoutCannotCarry)
{
    struct Case { QStringList path; QJsonValue value; const char *reason; };
    const QString fe(QChar(0xFE));
    const Case cases[] = {
        {{"gridDataRows", "0"}, "BBBB", "gridDataRows[0]: must be 20 characters long"},
        {{"gridDataRows", "4"}, QString(20, ' '), "gridDataRows: must hold two rows per name line (4)"},
        {{"gridDataRows", "1"}, "BBBB\n" + QString(15, ' '), "gridDataRows[1]: holds a line break"},
        {{"startDate"}, "1999-01-04", "startDate: must be a date yyyymmdd"},
        {{"startDate"}, "19990230", "startDate: must be a date yyyymmdd"},
        {{"startDate"}, "20240604", "startDate: lies after today"},
        {{"weekCount"}, 4.5, "weekCount: must be a whole number"},
        {{"weekCount"}, 0, "weekCount: must be a whole number"},
        {{"weekCount"}, "4", "weekCount: must be a whole number"},
        {{"name1"}, "two\r\nlines", "name1: holds a line break"},
        {{"name1"}, QString(31, 'x'), "name1: is longer than 30 characters"},
        {{"name2"}, fe + fe + fe + "x", "name2: starts with"},
        {{"name2"}, "\u0100", "name2: holds a character that Windows-1252 cannot hold"},
        {{"titleBarMode"}, "Z", "titleBarMode: must be one of"},
        {{"showInits"}, "True", "showInits: must be true or false"},
        {{"quickBackupOn"}, true, "quickBackupFilePath: must name the backup file"},
        {{"quickBackupFilePath"}, "/tmp/b.yrw", "quickBackupFilePath: must be empty"},
        {{"printAction"}, "12a", "printAction: must hold digits only"},
        {{"employeeTypeDescriptions", "5"}, "Sixth", "employeeTypeDescriptions: has more than 5 entries"},
        {{"employeeTypeDescriptions", "1"}, "Sup" + fe + "port", "employeeTypeDescriptions[1]: holds the field separator"},
        {{"nameLines", "0", "group"}, "Acc" + fe + "ounts", "nameLines[0].group: holds the field separator"},
        {{"nameLines", "0", "initials"}, "ABCDEFG", "nameLines[0].initials: is longer than 6 characters"},
        {{"nameLines", "0", "employeeType"}, "7", "nameLines[0].employeeType: must be blank or one of 1 to 5"},
        {{"nameLines", "0", "birthDate"}, "1960-05-12", "nameLines[0].birthDate: must be blank or a date"},
        {{"nameLines", "1", "shoeSize"}, 9, "nameLines[1].shoeSize: unknown key"},
        {{"colouredLabels", "10"}, "Eleventh", "colouredLabels: has more than 10 entries"},
        {{"meetings", "0", "letter"}, "A", "meetings[0].letter: must be one of a to z or ="},
        // Letters whose low byte is a meeting letter are refused, not narrowed.
        {{"meetings", "0", "letter"}, "\u0161", "meetings[0].letter: must be one of a to z or ="},
        {{"meetings", "0", "letter"}, "\u0178", "meetings[0].letter: must be one of a to z or ="},
        {{"notes", "0", "column"}, 20, "notes[0].column: must be a whole number from 0 to 19"},
        {{"notes", "0", "row"}, 4, "notes[0].row: must be a whole number from 0 to 3"},
        {{"notes", "1"}, QJsonObject{{"row", 2}, {"column", 7}, {"text", "again"}}, "notes[1]: a second note on the same cell"},
        {{"notes", "0", "text"}, "a\u000Bb", "notes[0].text: holds control character 0B"},
        {{"colour"}, "red", "colour: unknown key"},
    };
    const QJsonObject good = PlannerToJson(examplePlanner());
    for (const Case &c : cases) {
        QJsonObject o = good;
        // Each case changes one value in a copy of a good export, so only that value can be the
        // cause.
        setAt(o, c.path, c.value);
        Planner p;
        QString error;
        EXPECT_FALSE(PlannerFromJson(toBytes(o), Today, p, error)) << c.reason;
        EXPECT_TRUE(error.startsWith(QLatin1String(c.reason))) << error.toStdString() << " / " << c.reason;
        // A refused import must leave the planner untouched, equal to a default Planner.
        EXPECT_EQ(p, Planner()) << "nothing is filled in on refusal";
    }
}

TEST(PlannerJson, RefusesDocumentsThatAreNotOnePlannerObject)
{
    QJsonObject missing = PlannerToJson(examplePlanner());
    missing.remove("notes");
    const struct { QByteArray json; const char *reason; } cases[] = {
        {"{\"name1\": ", "not valid JSON"},
        {"[1, 2]", "the document must be one JSON object"},
        {"", "not valid JSON"},
        {toBytes(missing), "notes: missing"},
    };
    for (const auto &c : cases) {
        Planner p;
        QString error;
        EXPECT_FALSE(PlannerFromJson(c.json, Today, p, error));
        EXPECT_TRUE(error.startsWith(QLatin1String(c.reason))) << error.toStdString();
    }
}

TEST(PlannerJson, APlannerWithoutNamesKeepsItsWeekCountButHasNoCells)
{
    QJsonObject o = PlannerToJson(examplePlanner());
    o["nameLines"] = QJsonArray();
    o["gridDataRows"] = QJsonArray();
    o["notes"] = QJsonArray();
    // With no name lines there are no grid rows or notes, and the week count is still kept.
    o["weekCount"] = 52;
    Planner p;
    QString error;
    ASSERT_TRUE(PlannerFromJson(toBytes(o), Today, p, error)) << error.toStdString();
    EXPECT_EQ(p.nameCount(), 0);
    EXPECT_EQ(p.weekCount, 52);
}

TEST(PlannerJson, ImportedBlankLeadingFieldsAreWrittenSoThatThePlannerOpensAgain)
{
    // Blank first fields put the separator three times at the start of the
    // line as it is written: the file must still open as the same planner.
    QJsonObject o = PlannerToJson(examplePlanner());
    setAt(o, {"nameLines", "1"}, QJsonObject{{"group", ""}, {"name", ""}, {"initials", ""}, {"employeeType", ""},
                                             {"workStartDate", ""}, {"workFinishDate", ""}, {"birthDate", ""}});
    setAt(o, {"nameLines", "0", "group"}, "");
    setAt(o, {"nameLines", "0", "name"}, "");
    setAt(o, {"nameLines", "0", "initials"}, "");
    o["employeeTypeDescriptions"] = QJsonArray{"", "", "", "", ""};
    Planner imported;
    QString error;
    ASSERT_TRUE(PlannerFromJson(toBytes(o), Today, imported, error)) << error.toStdString();
    QRandomGenerator random(4);
    Planner reopened;
    ASSERT_EQ(ReadCheckedPlanner(WritePlanner(imported, random), Today, reopened), PlannerOk);
    EXPECT_EQ(reopened, imported);
    // The export of the reopened planner must equal the edited object, so nothing was changed on
    // the way through the file.
    EXPECT_EQ(PlannerToJson(reopened), o);
}
