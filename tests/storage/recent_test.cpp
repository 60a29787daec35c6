/*
 * Tests the recent files list: how UpdateRecentFileList orders, moves and drops entries, which
 * paths it keeps out, how all ten entries are stored in the settings file and read back, and how
 * entries become list texts and menu items. The open helper sets the planner's two names before
 * updating, because each entry records the names current at that moment. listedPaths reads entries
 * 1 to RecentFiles::Count, one-based, through the fixture's program.
 */
#include "clsini.h"
#include "recentfiles.h"
#include "storagetestfixture.h"

namespace yw::test {
namespace {

class RecentTest : public StorageTest {
protected:
    void open(const QString &path, const QString &name1 = QStringLiteral("N1"),
              const QString &name2 = QStringLiteral("N2"))
    {
        p().planner.name1 = name1;
        p().planner.name2 = name2;
        // The list takes the names from the planner in the context, so they must be set before
        // this call.
        p().session.recentFiles.UpdateRecentFileList(p().context, path);
    }
    QStringList listedPaths() const
    {
        QStringList out;
        for (int i = 1; i <= RecentFiles::Count; ++i)
            out << program->session.recentFiles.entry(i).path;
        return out;
    }
};

TEST_F(RecentTest, NewPathsGoOnTopAndTheEleventhPushesTheOldestOut)
{
    // Eleven updates into ten slots make the first path fall off the end.
    for (int i = 1; i <= 11; ++i)
        open(QStringLiteral("/p/%1.yrw").arg(i));
    QStringList expected;
    for (int i = 11; i >= 2; --i)
        expected << QStringLiteral("/p/%1.yrw").arg(i);
    EXPECT_EQ(listedPaths(), expected);
    const clsINI ini(paths);
    // The settings file keeps the same order, with the newest at 1 and the oldest surviving at 10.
    EXPECT_EQ(ini.IniRecentFilePath(1), QStringLiteral("/p/11.yrw"));
    EXPECT_EQ(ini.IniRecentFilePath(10), QStringLiteral("/p/2.yrw"));
}

TEST_F(RecentTest, AKnownPathMovesToTheTopWithoutADuplicate)
{
    open(QStringLiteral("/p/a.yrw"));
    open(QStringLiteral("/p/b.yrw"));
    open(QStringLiteral("/p/c.yrw"));
    // Paths that differ only in case count as the same file: the entry moves to the top with the
    // new spelling and names, and no duplicate is added.
    open(QStringLiteral("/P/B.yrw"), QStringLiteral("New title"), QString());
    EXPECT_EQ(listedPaths().mid(0, 4), (QStringList{QStringLiteral("/P/B.yrw"), QStringLiteral("/p/c.yrw"),
                                                    QStringLiteral("/p/a.yrw"), QString()}));
    const RecentFile top = p().session.recentFiles.entry(1);
    EXPECT_EQ(top.name1, QStringLiteral("New title"));
    EXPECT_EQ(top.name2, QString());
}

TEST_F(RecentTest, SampleAndTemporaryFileNeverEnter)
{
    open(QStringLiteral("/p/a.yrw"));
    // Neither the sample nor the temporary path is added, and neither pushes the existing entry
    // down.
    open(paths.sampleFile());
    open(paths.tempFile());
    EXPECT_EQ(listedPaths().first(), QStringLiteral("/p/a.yrw"));
    EXPECT_EQ(listedPaths().at(1), QString());
}

TEST_F(RecentTest, AllTenEntriesAreWrittenAndReadBack)
{
    open(QStringLiteral("/p/a.yrw"), QStringLiteral("Sales office"), QStringLiteral("Northern region"));
    const QByteArray content = ReadBytes(paths.settingsFile);
    // Empty entries 2 to 10 are still written, each under a two-digit number, so the file always
    // holds all ten.
    for (int i = 2; i <= 10; ++i)
        EXPECT_TRUE(content.contains(QStringLiteral("RecentFile%1=\u00FE\u00FE\r\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8()));

    RecentFiles loaded;
    loaded.GetRecentFilesFromINI(paths);
    EXPECT_EQ(loaded.entry(1), (RecentFile{QStringLiteral("/p/a.yrw"), QStringLiteral("Sales office"),
                                           QStringLiteral("Northern region")}));
    // A slot that was never set reads back equal to a default RecentFile.
    EXPECT_EQ(loaded.entry(2), RecentFile{});
}

TEST_F(RecentTest, AFailedWriteShowsMessage1)
{
    // Replacing the config folder with a plain file makes the settings write fail.
    QDir(dir(QStringLiteral("config"))).removeRecursively();
    WriteBytes(dir(QStringLiteral("config")), "not a folder");
    open(QStringLiteral("/p/a.yrw"));
    // The failure shows message 1, yet the list in memory is still updated.
    EXPECT_EQ(p().messenger.numbers(), QList<int>{1});
    EXPECT_EQ(listedPaths().first(), QStringLiteral("/p/a.yrw"));
}

TEST_F(RecentTest, ListTexts)
{
    struct Case {
        const char *name1;
        const char *name2;
        const char *text;
    };
    // The two names are joined with a slash; an empty name is dropped along with the slash, and
    // the path follows in brackets.
    const Case cases[] = {
        {"Sales office", "Northern region", "Sales office / Northern region (/p/s.yrw)"},
        {"Sales office", "", "Sales office (/p/s.yrw)"},
        {"", "Northern region", "Northern region (/p/s.yrw)"},
        {"", "", "(/p/s.yrw)"},
    };
    for (const Case &c : cases) {
        const RecentFile file{QStringLiteral("/p/s.yrw"), QString::fromUtf8(c.name1), QString::fromUtf8(c.name2)};
        EXPECT_EQ(RecentFiles::ListText(file), QString::fromUtf8(c.text));
    }
}

TEST_F(RecentTest, ListRecentPlannersSkipsEmptyEntriesAndKeepsTheirIndex)
{
    RecentFiles list;
    list.setEntry(1, {QStringLiteral("/p/a.yrw"), QStringLiteral("A"), QString()});
    list.setEntry(3, {QStringLiteral("/p/c.yrw"), QString(), QString()});
    // Empty slots are skipped, but each item keeps its slot number, so entry 3 stays index 3.
    const QList<RecentPlannerItem> items = list.ListRecentPlanners();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].text, QStringLiteral("A (/p/a.yrw)"));
    EXPECT_EQ(items[0].index, 1);
    EXPECT_EQ(items[1].text, QStringLiteral("(/p/c.yrw)"));
    EXPECT_EQ(items[1].index, 3);
    EXPECT_EQ(items[1].path, QStringLiteral("/p/c.yrw"));
}

TEST_F(RecentTest, MenuShowsEntriesAtTheirOwnItemsWithoutTheSample)
{
    RecentFiles list;
    // With no entries, the separator is hidden.
    EXPECT_FALSE(list.ShowRecentFilesOnMenu(paths).separatorVisible);

    list.setEntry(1, {paths.sampleFile(), QString(), QString()});
    list.setEntry(3, {QStringLiteral("/p/c.yrw"), QString(), QString()});
    const RecentFilesMenu menu = list.ShowRecentFilesOnMenu(paths);
    EXPECT_TRUE(menu.separatorVisible);
    // The sample in entry 1 is hidden and entry 2 is empty; entry 3 shows at zero-based item 2
    // with its path as the caption.
    EXPECT_FALSE(menu.visible[0]);
    EXPECT_FALSE(menu.visible[1]);
    EXPECT_TRUE(menu.visible[2]);
    EXPECT_EQ(menu.captions[2], QStringLiteral("/p/c.yrw"));
}

} // namespace
} // namespace yw::test
