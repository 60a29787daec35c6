/*
 * Tests clsINI, the reader and writer of the settings file, against content written straight into
 * the fixture's settings path. The cases cover the exact bytes of a new file and reads clamped to
 * bounds with defaults for missing keys. They also cover keys and sections matched without case,
 * and writes that keep comments and unknown lines while adding missing keys to their sections.
 * Further cases cover extra sections, recent-file fields, links, failed writes, oversized files
 * and Windows-1252 content, plus the rule that one object keeps what it read while the file's size
 * and time stay the same.
 */
#include "clsini.h"
#include "recentfiles.h"
#include "storagetestfixture.h"

#include <QDateTime>

#include <functional>

namespace yw::test {
namespace {

class SettingsTest : public StorageTest {
protected:
    void writeSettings(const QByteArray &content)
    {
        // Makes the settings folder first so the file can be placed in it.
        QDir().mkpath(QFileInfo(paths.settingsFile).absolutePath());
        WriteBytes(paths.settingsFile, content);
    }
};

TEST_F(SettingsTest, LivesInTheConfigFolder)
{
    EXPECT_EQ(paths.settingsFile, dir(QStringLiteral("config/yearwall/YEARWALL.INI")));
    // The temporary planner copy lives in the temp folder under a fixed name.
    EXPECT_EQ(clsINI(paths).IniTempFile(), paths.tempFolder + QStringLiteral("/~yrtemp.tmp"));
}

TEST_F(SettingsTest, CreateINIFileWritesTheDefaultFileExactly)
{
    clsINI ini(paths);
    EXPECT_FALSE(ini.IniFileExists());
    // The settings file starts out absent.
    ini.CreateINIFile();   // the folder is created too
    EXPECT_FALSE(ini.IniFileError());
    // CRLF line ends, comment lines and the blank line between sections must all come out byte for
    // byte.
    const QByteArray expected =
        "[Defaults]\r\n"
        ";May be changed here or in the program.\r\n"
        ";If a default file is specified, it will be opened automatically\r\n"
        ";when Yearwall is run.\r\n"
        "DefaultFile=\r\n"
        ";AutoSave controls when planner is saved:\r\n"
        ";0=manual save, 1=AutoSave on exit, 2=AutoSave after every change,\r\n"
        ";3=AutoSave every 5 minutes, 4=AutoSave every 1 minute\r\n"
        "AutoSave=0\r\n"
        "\r\n"
        "[Printing]\r\n"
        ";May be changed here or within program.\r\n"
        ";Allowable report lines 10-30, allowable planner weeks to print 3-8.\r\n"
        ";Note that these values apply to all files.\r\n"
        ";QuickPrint allows an instant report to be printed from the toolbar.\r\n"
        "NumberOfLines=25\r\n"
        "NumberOfWeeks=4\r\n"
        "FontName=Arial\r\n"
        "FontSize=10\r\n"
        "FontBold=False\r\n"
        "FontItalic=False\r\n"
        "QuickPrint=Off\r\n"
        "PrintCopies=1\r\n"
        "PrintOrientation=Landscape\r\n"
        "PrintInColour=True\r\n"
        "PrintGraphics=True\r\n";
    EXPECT_EQ(ReadBytes(paths.settingsFile), expected);
    EXPECT_TRUE(clsINI(paths).IniFileExists());
}

TEST_F(SettingsTest, NewFileReadsItsDefaults)
{
    clsINI(paths).CreateINIFile();
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniDefaultFile(), QString());
    EXPECT_EQ(ini.IniAutoSave(), 0);
    EXPECT_EQ(ini.IniPrintLines(), 25);
    EXPECT_EQ(ini.IniPrintWeeks(), 4);
    EXPECT_EQ(ini.IniPrintFontName(), QStringLiteral("Arial"));
    EXPECT_FALSE(ini.IniQuickPrintOn());
    EXPECT_EQ(ini.IniPrintOrientation(), 2);   // "Landscape" is no number
    EXPECT_TRUE(ini.IniPrintInColour());
    EXPECT_TRUE(ini.IniPrintGraphics());
}

// One stored [Printing] or [Defaults] line and what its property reads.
struct ReadCase {
    const char *line;          // empty: the key is missing
    // Section name without brackets.
    const char *section;
    // Returns the value as text, so numbers, flags and names fit one table.
    std::function<QString(const clsINI &)> property;
    QString expected;
};

QString Num(int value) { return QString::number(value); }
// Lower-case words so the table can list flags as text.
QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

TEST_F(SettingsTest, ReadsWithTheBoundsAndDefaults)
{
    const auto lines = [](const clsINI &i) { return Num(i.IniPrintLines()); };
    const auto weeks = [](const clsINI &i) { return Num(i.IniPrintWeeks()); };
    const auto copies = [](const clsINI &i) { return Num(i.IniPrintCopies()); };
    const auto autoSave = [](const clsINI &i) { return Num(i.IniAutoSave()); };
    const auto orientation = [](const clsINI &i) { return Num(i.IniPrintOrientation()); };
    const auto style = [](const clsINI &i) { return Num(i.IniPrintStyle()); };
    const auto quick = [](const clsINI &i) { return Flag(i.IniQuickPrintOn()); };
    const auto colour = [](const clsINI &i) { return Flag(i.IniPrintInColour()); };
    const auto bold = [](const clsINI &i) { return Flag(i.IniPrintFontBold()); };
    const auto font = [](const clsINI &i) { return i.IniPrintFontName(); };
    const auto size = [](const clsINI &i) { return Num(i.IniPrintFontSize()); };
    const auto defaultFile = [](const clsINI &i) { return i.IniDefaultFile(); };
    // Lines are held to 10..30, weeks to 3..8 and copies to at least 1, and AutoSave out of 0..4
    // reads 0. Decimals round half to even: 12.5 gives 12 and 13.5 gives 14. Leading digits are
    // read ("17 lines" gives 17), and text without digits gives the lower bound 10.
    const char *P = "Printing";
    const char *D = "Defaults";
    // A missing QuickPrint reads true, though the default file writes Off. Values are matched with
    // case, so "on" is false, while keys are not. Font names are trimmed, and a lone space reads
    // as an empty default file.
    const ReadCase cases[] = {
        {"", P, lines, "25"},
        {"NumberOfLines=", P, lines, "25"},
        {"NumberOfLines=5", P, lines, "10"},
        {"NumberOfLines=31", P, lines, "30"},
        {"NumberOfLines=abc", P, lines, "10"},
        {"NumberOfLines=12.5", P, lines, "12"},
        {"NumberOfLines=13.5", P, lines, "14"},
        {"NumberOfLines=17 lines", P, lines, "17"},
        {"NumberOfLines=99999999999999999999", P, lines, "30"},
        {"NumberOfWeeks=12", P, weeks, "8"},
        {"NumberOfWeeks=1", P, weeks, "3"},
        {"", P, weeks, "4"},
        {"PrintCopies=0", P, copies, "1"},
        {"PrintCopies=-4", P, copies, "1"},
        {"PrintCopies=3", P, copies, "3"},
        {"AutoSave=7", D, autoSave, "0"},
        {"AutoSave=-1", D, autoSave, "0"},
        {"AutoSave=3.6", D, autoSave, "4"},
        {"AutoSave=2", D, autoSave, "2"},
        {"", D, autoSave, "0"},
        {"PrintOrientation=Landscape", P, orientation, "2"},
        {"PrintOrientation=1", P, orientation, "1"},
        {"PrintOrientation=3", P, orientation, "2"},
        {"", P, orientation, "2"},
        {"PrintStyle=4", P, style, "0"},
        {"PrintStyle=3", P, style, "3"},
        {"", P, quick, "true"},
        {"QuickPrint=On", P, quick, "true"},
        {"QuickPrint=on", P, quick, "false"},
        {"QuickPrint=Off", P, quick, "false"},
        {"", P, colour, "false"},
        {"PrintInColour=True", P, colour, "true"},
        {"PrintInColour=yes", P, colour, "false"},
        {"FontBold=True", P, bold, "true"},
        {"", P, font, "Arial"},
        {"FontName=  Times New Roman  ", P, font, "Times New Roman"},
        {"", P, size, "10"},
        {"FontSize=12", P, size, "12"},
        {"DefaultFile= ", D, defaultFile, ""},
        {"DefaultFile=Welcome", D, defaultFile, "Welcome"},
        // Names without regard to case, spaces around the key.
        {"  numberoflines = 20 ", P, lines, "20"},
    };
    for (const ReadCase &c : cases) {
        // The key line is added only when the case has one, so an empty entry tests a missing key.
        QByteArray content = QByteArray("[") + c.section + "]\r\n";
        if (*c.line)
            content += QByteArray(c.line) + "\r\n";
        writeSettings(content);
        EXPECT_EQ(c.property(clsINI(paths)), c.expected) << c.line << " in [" << c.section << "]";
    }
}

TEST_F(SettingsTest, SectionNamesMatchWithoutCaseAndOtherSectionsDoNot)
{
    // LF-only line ends are accepted. [printing] matches Printing, but the weeks line under
    // [Other] is not seen, so weeks keep their default of 4.
    writeSettings("[printing]\nNumberOfLines=20\n[Other]\nNumberOfWeeks=6\n");
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintLines(), 20);
    EXPECT_EQ(ini.IniPrintWeeks(), 4);
}

TEST_F(SettingsTest, AtMost143CharactersOfAValueAreSeen)
{
    // 201 characters are written; only the first 143 come back.
    const QString longPath = QStringLiteral("/") + QString(200, QLatin1Char('a'));
    writeSettings("[Defaults]\r\nDefaultFile=" + longPath.toUtf8() + "\r\n");
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), longPath.left(143));
}

TEST_F(SettingsTest, NothingIsCached)
{
    writeSettings("[Printing]\r\nNumberOfWeeks=5\r\n");
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintWeeks(), 5);
    // Written without resetting its time, the new value is seen by the same object.
    writeSettings("[Printing]\r\nNumberOfWeeks=6\r\n");
    EXPECT_EQ(ini.IniPrintWeeks(), 6);
}

TEST_F(SettingsTest, WritingKeepsCommentsAndUnknownLines)
{
    // The lower-case autosave line is rewritten in place with the key's own spelling. DefaultFile
    // joins the end of [Defaults] before its blank line, and the missing [Printing] section is
    // added at the end after a blank line.
    writeSettings("; my notes\r\n[Defaults]\r\nautosave=1\r\nOddLine\r\n\r\n[Mine]\r\nX=1\r\n");
    clsINI ini(paths);
    ini.setIniAutoSave(3);
    ini.setIniDefaultFile(QStringLiteral("/home/u/plan.yrw"));
    ini.setIniPrintStyle(2);
    EXPECT_FALSE(ini.IniFileError());
    EXPECT_EQ(ReadBytes(paths.settingsFile),
              "; my notes\r\n[Defaults]\r\nAutoSave=3\r\nOddLine\r\nDefaultFile=/home/u/plan.yrw\r\n\r\n"
              "[Mine]\r\nX=1\r\n\r\n[Printing]\r\nPrintStyle=2\r\n");
}

TEST_F(SettingsTest, WrittenValuesReadBack)
{
    clsINI(paths).CreateINIFile();
    clsINI ini(paths);
    ini.setIniPrintLines(18);
    ini.setIniPrintFontBold(true);
    ini.setIniQuickPrintOn(true);
    ini.setIniPrintOrientation(1);
    ini.setIniPrintFontName(QStringLiteral("Courier"));
    EXPECT_EQ(ini.IniPrintLines(), 18);
    EXPECT_TRUE(ini.IniPrintFontBold());
    EXPECT_TRUE(ini.IniQuickPrintOn());
    EXPECT_EQ(ini.IniPrintOrientation(), 1);
    EXPECT_EQ(ini.IniPrintFontName(), QStringLiteral("Courier"));
    const QByteArray content = ReadBytes(paths.settingsFile);
    // Booleans are written as True and QuickPrint as On.
    EXPECT_TRUE(content.contains("\r\nNumberOfLines=18\r\n"));
    EXPECT_TRUE(content.contains("\r\nQuickPrint=On\r\n"));
    EXPECT_TRUE(content.contains("\r\nFontBold=True\r\n"));
}

// The window settings live in sections of their own: the default file's
// lines stay exactly as they were, and a file without them reads as a
// first start.
TEST_F(SettingsTest, WindowSettingsGoInNewSectionsAndLeaveTheOthersAlone)
{
    clsINI ini(paths);
    ini.CreateINIFile();
    const QByteArray before = ReadBytes(paths.settingsFile);
    EXPECT_TRUE(ini.IniShowDays());
    EXPECT_FALSE(ini.IniFloatingToolbar(QStringLiteral("Planner")).known);
    EXPECT_FALSE(ini.IniLeaveTotalsSize().isValid());
    EXPECT_TRUE(ini.IniBackupFolder().isEmpty());

    ini.setIniShowDays(false);
    // Large and negative positions are stored as given.
    ini.setIniFloatingToolbar(QStringLiteral("Planner"), {true, true, 15000, -300});
    ini.setIniFloatingToolbar(QStringLiteral("Edit"), {true, false, 30, 45});
    ini.setIniLeaveTotalsSize(QSize(1000, 640));
    ini.setIniBackupFolder(QStringLiteral("/media/usb/backups"));
    EXPECT_FALSE(ini.IniFileError());

    const QByteArray after = ReadBytes(paths.settingsFile);
    // The new sections are only appended after the existing bytes.
    EXPECT_TRUE(after.startsWith(before)) << "the existing lines untouched";
    EXPECT_TRUE(after.contains("[View]\r\nShowDays=False\r\n"));
    EXPECT_TRUE(after.contains("[Toolbars]\r\nPlannerShown=True\r\nPlannerLeft=15000\r\nPlannerTop=-300\r\n"));
    clsINI again(paths);
    EXPECT_FALSE(again.IniShowDays());
    const clsINI::FloatingToolbar planner = again.IniFloatingToolbar(QStringLiteral("Planner"));
    EXPECT_TRUE(planner.known && planner.shown);
    EXPECT_EQ(planner.left, 15000);
    EXPECT_EQ(planner.top, -300);
    EXPECT_FALSE(again.IniFloatingToolbar(QStringLiteral("Edit")).shown);
    EXPECT_EQ(again.IniLeaveTotalsSize(), QSize(1000, 640));
    EXPECT_EQ(again.IniBackupFolder(), QStringLiteral("/media/usb/backups"));

    // Setting an empty folder removes it, so it reads empty again.
    again.setIniBackupFolder(QString());
    EXPECT_TRUE(clsINI(paths).IniBackupFolder().isEmpty());
}

TEST_F(SettingsTest, PrintOptionsLiveInTheirOwnSectionAndLeaveThePrintingLinesAlone)
{
    clsINI(paths).CreateINIFile();
    clsINI ini(paths);
    EXPECT_FALSE(ini.IniPrintKeyOfSymbols());
    EXPECT_FALSE(ini.IniPrintDayLetters());
    ini.setIniPrintKeyOfSymbols(true);
    ini.setIniPrintDayLetters(false);
    EXPECT_TRUE(ini.IniPrintKeyOfSymbols());
    EXPECT_FALSE(ini.IniPrintDayLetters());
    // The new section comes after the default content, behind one blank line. Keys missing from it
    // read false.
    EXPECT_EQ(ReadBytes(paths.settingsFile),
              clsINI::DefaultContent() + "\r\n[Print Options]\r\nKeyOfSymbols=True\r\nDayLetters=False\r\n");
}

TEST_F(SettingsTest, EmptyDefaultFileIsWrittenAsASpace)
{
    clsINI(paths).CreateINIFile();
    clsINI ini(paths);
    ini.setIniDefaultFile(QString());
    // An empty value is stored as one space and reads back empty.
    EXPECT_TRUE(ReadBytes(paths.settingsFile).contains("\r\nDefaultFile= \r\n"));
    EXPECT_EQ(ini.IniDefaultFile(), QString());
}

TEST_F(SettingsTest, ALineBreakInAValueCannotAddALine)
{
    clsINI ini(paths);
    ini.setIniDefaultFile(QStringLiteral("/a\r\n[Printing]\nNumberOfLines=11"));
    // The value's line break must not add a [Printing] line, so lines keep their default of 25.
    EXPECT_EQ(ini.IniPrintLines(), 25);
}

TEST_F(SettingsTest, RecentFileFields)
{
    clsINI ini(paths);
    // Entry numbers are written with two digits, and the three fields share one RecentFileNN line.
    ini.IniRecentFile(3, QStringLiteral("/p/a.yrw"), QStringLiteral("Sales"), QStringLiteral("North"));
    ini.IniRecentFile(10, QString(), QString(), QString());
    EXPECT_EQ(ini.IniRecentFilePath(3), QStringLiteral("/p/a.yrw"));
    EXPECT_EQ(ini.IniRecentFileName01(3), QStringLiteral("Sales"));
    EXPECT_EQ(ini.IniRecentFileName02(3), QStringLiteral("North"));
    // An entry never written reads as empty fields.
    EXPECT_EQ(ini.IniRecentFilePath(4), QString());
    EXPECT_EQ(ini.IniRecentFileName02(4), QString());
    EXPECT_EQ(ini.IniRecentFilePath(10), QString());
    const QByteArray content = ReadBytes(paths.settingsFile);
    EXPECT_TRUE(content.contains("RecentFile03=/p/a.yrw\xC3\xBESales\xC3\xBENorth\r\n"));
    // An entry with empty fields still keeps both separators.
    EXPECT_TRUE(content.contains("RecentFile10=\xC3\xBE\xC3\xBE\r\n"));
}

TEST_F(SettingsTest, ALinkedSettingsFileStaysALink)
{
    const QString real = dir(QStringLiteral("dotfiles.ini"));
    WriteBytes(real, "[Printing]\r\nNumberOfWeeks=5\r\n");
    QDir().mkpath(QFileInfo(paths.settingsFile).absolutePath());
    // The settings path is a symbolic link to a file elsewhere.
    ASSERT_TRUE(QFile::link(real, paths.settingsFile));
    clsINI ini(paths);
    ini.setIniPrintWeeks(6);
    EXPECT_FALSE(ini.IniFileError());
    EXPECT_TRUE(QFileInfo(paths.settingsFile).isSymLink());
    // The write goes through the link into the real file, and the link itself stays a link.
    EXPECT_EQ(ReadBytes(real), "[Printing]\r\nNumberOfWeeks=6\r\n");
}

TEST_F(SettingsTest, AFailedWriteSetsIniFileErrorForGood)
{
    // The settings folder's place is taken by a file: nothing can be written.
    QDir(dir(QStringLiteral("config"))).removeRecursively();
    WriteBytes(dir(QStringLiteral("config")), "not a folder");
    clsINI ini(paths);
    // The error flag stays clear until a write is tried.
    EXPECT_FALSE(ini.IniFileError());
    ini.setIniAutoSave(2);
    EXPECT_TRUE(ini.IniFileError());
    // After the failed write, reads give defaults and the flag stays set.
    EXPECT_EQ(ini.IniAutoSave(), 0);
    EXPECT_TRUE(ini.IniFileError());
}

TEST_F(SettingsTest, AHugeOrStrangeFileReadsAsDefaults)
{
    // A file past MaxFileSize is read as if empty, so defaults apply.
    writeSettings(QByteArray(ProfileFile::MaxFileSize + 10, 'x'));
    clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintLines(), 25);
    ini.setIniPrintLines(12);   // never rewritten: it is no settings file
    // The oversized file is not rewritten; the write only sets the error flag.
    EXPECT_TRUE(ini.IniFileError());

    QFile::remove(paths.settingsFile);
    // A folder at the settings path also reads as defaults.
    QDir().mkpath(paths.settingsFile);   // a folder in its place
    EXPECT_EQ(clsINI(paths).IniPrintWeeks(), 4);
}

TEST_F(SettingsTest, AWindows1252FileIsReadAsSuchAndKeptSoWhileItsTextFits)
{
    // Written by another program: FE bytes between the fields, é as E9, € as 80.
    QByteArray content = "[Defaults]\r\nDefaultFile=/home/ren\xE9/plan.yrw\r\n";
    // Ten recent entries numbered 01 to 10, each with a Windows-1252 path and a euro sign in the
    // first name.
    for (int i = 1; i <= 10; ++i)
        content += QStringLiteral("RecentFile%1=/plans/caf").arg(i, 2, 10, QLatin1Char('0')).toLatin1()
                   + "\xE9 " + QByteArray::number(i) + ".yrw\xFESales \x80\xFENorth\r\n";
    writeSettings(content);
    const auto expectTenEntries = [&] {
        RecentFiles recent;
        recent.GetRecentFilesFromINI(paths);
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(recent.entry(i), (RecentFile{QStringLiteral("/plans/caf\u00E9 %1.yrw").arg(i),
                                                   QStringLiteral("Sales \u20AC"), QStringLiteral("North")}))
                << i;
    };
    expectTenEntries();
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), QStringLiteral("/home/ren\u00E9/plan.yrw"));

    // AutoSave fits the code page, so the other lines keep their bytes and the new line is
    // appended in the same encoding.
    clsINI(paths).setIniAutoSave(2);
    const QByteArray kept = ReadBytes(paths.settingsFile);
    EXPECT_EQ(kept, content + "AutoSave=2\r\n")
        << "the other lines keep their bytes and the new one is in the same code page";
    expectTenEntries();

    // A value the code page cannot hold turns the whole file into UTF-8.
    clsINI(paths).setIniDefaultFile(QStringLiteral("/home/\u674E/plan.yrw"));
    // The character outside the code page forced UTF-8, so the old recent entries are re-encoded
    // too.
    const QByteArray utf8 = ReadBytes(paths.settingsFile);
    EXPECT_TRUE(utf8.contains("RecentFile01=/plans/caf\xC3\xA9 1.yrw\xC3\xBESales \xE2\x82\xAC\xC3\xBENorth\r\n"));
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), QStringLiteral("/home/\u674E/plan.yrw"));
    expectTenEntries();
}

TEST_F(SettingsTest, AWindows1252FileWhoseBytesWouldReadAsUtf8BecomesUtf8)
{
    // Only the font line is not UTF-8; once it is replaced, the code page's
    // bytes C3 A9 left in the file would read back as UTF-8, one letter.
    writeSettings("[Defaults]\r\nDefaultFile=/plans/\xC3\xA9t\xC3\xA9.yrw\r\n[Printing]\r\nFontName=Caf\xE9\r\n");
    // The file is read as the code page, so each C3 A9 pair reads as two characters.
    ASSERT_EQ(clsINI(paths).IniDefaultFile(), QStringLiteral("/plans/\u00C3\u00A9t\u00C3\u00A9.yrw"));
    clsINI ini(paths);
    // The new name holds the same two characters as the default file's path.
    ini.setIniPrintFontName(QStringLiteral("Caf\u00C3\u00A9"));
    ASSERT_FALSE(ini.IniFileError());
    EXPECT_EQ(clsINI(paths).IniPrintFontName(), QStringLiteral("Caf\u00C3\u00A9"));
    // The path must still read as the same two characters each time.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), QStringLiteral("/plans/\u00C3\u00A9t\u00C3\u00A9.yrw"));
}

TEST_F(SettingsTest, OneObjectReadsTheFileOnceWhileItStaysTheSame)
{
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // Each write is followed by setting the modification time back an hour, so two same-size
    // writes look alike by size and time.
    const auto writeWithTime = [&](const QByteArray &text) {
        writeSettings(text);
        QFile file(paths.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
    };
    writeWithTime("[Printing]\r\nNumberOfWeeks=5\r\n");
    const clsINI ini(paths);
    EXPECT_EQ(ini.IniPrintWeeks(), 5);
    // Changed behind its back, keeping its size and time: only a new object sees it.
    writeWithTime("[Printing]\r\nNumberOfWeeks=6\r\n");
    EXPECT_EQ(ini.IniPrintWeeks(), 5);
    // A new object reads the file afresh and sees 6.
    EXPECT_EQ(clsINI(paths).IniPrintWeeks(), 6);
}

} // namespace
} // namespace yw::test
