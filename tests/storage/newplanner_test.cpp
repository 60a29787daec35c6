// Creating a planner and changing the details of the open one, as the file
// details window's OK does it.

#include "storagetestfixture.h"

#include "clsini.h"
#include "fileaccess.h"
#include "newplanner.h"
#include "opening.h"
#include "plannerhold.h"
#include "sharing.h"
#include "filesystemfakes.h"

#include <QDir>
#include <QFileInfo>

using namespace yw;
using namespace yw::test;

namespace {

class NewPlannerTest : public StorageTest {
protected:
    // The program with a planner of its own open and held.
    QString openPlanner(const QString &name = QStringLiteral("open.yrw"))
    {
        const QString path = writePlanner(name);
        clsINI(paths).CreateINIFile();
        // EXPECT rather than ASSERT because googletest's fatal assertions only work in functions
        // returning void; a failed open still fails the test, and the path is returned anyway.
        EXPECT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
        // Tests decide whether the planner stayed put by comparing currentFilePath with this path,
        // so it is set here alongside the open.
        p().state.currentFilePath = path;
        return path;
    }

    // New-planner details that pass every check: the refusal, title and weeks tests change one
    // field of this base, and the default empty path is the first-planner case.
    FileDetails newDetails(const QString &path = {})
    {
        FileDetails d;
        d.mode = QLatin1Char('N');
        d.name1 = QStringLiteral("Design team");
        d.name2 = QStringLiteral("Leeds");
        // Thirty weeks lies inside the accepted range, whose edges are pinned at 4 and 150, with 3
        // and 151 refused.
        d.weeks = 30;
        d.path = path;
        return d;
    }

    // File Details of the open planner, titled "Team", with the path shown.
    FileDetails detailsWithPath(const QString &path)
    {
        // Mode 'C' changes the open planner. The same file under any name moves nothing, while
        // another path first asks question 33.
        FileDetails d;
        d.mode = QLatin1Char('C');
        d.name1 = QStringLiteral("Team");
        d.path = path;
        return d;
    }

    // A damaged file fails the test through EXPECT but still returns a default planner, so the
    // caller's later checks run and report too.
    Planner readBack(const QString &path)
    {
        Planner out;
        EXPECT_EQ(ReadPlanner(ReadBytes(path), out), PlannerOk);
        return out;
    }
};

TEST_F(NewPlannerTest, ANewPlannerWithAPathIsWrittenHeldListedAndReplacesTheOpenOne)
{
    const QString old = openPlanner();
    const QString target = plan(QStringLiteral("design.yrw"));
    FileDetails d = newDetails(target);
    // makeDefault and copyNames are both set, so the default setting and the copied names are
    // checked below.
    d.makeDefault = true;
    d.copyNames = true;
    ASSERT_TRUE(ApplyFileDetails(p().session, d));

    EXPECT_EQ(p().state.currentFilePath, target);
    EXPECT_TRUE(p().state.updateable);
    EXPECT_FALSE(p().state.changed);
    EXPECT_TRUE(p().session.hold.holds(target));
    // The held file carries the read-only attribute, and releasing the hold clears it, as the old
    // planner's check shows.
    EXPECT_TRUE(ReadOnlyAttributeSet(target));
    // The old planner is let go.
    EXPECT_FALSE(ReadOnlyAttributeSet(old));
    EXPECT_FALSE(QFileInfo::exists(LockFilePath(old)));
    // The new path becomes recent entry 1 and, because makeDefault was set, the default file in
    // the settings file.
    EXPECT_EQ(p().session.recentFiles.entry(1).path, target);
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), target);

    const Planner file = readBack(target);
    EXPECT_EQ(file.name1, QStringLiteral("Design team"));
    EXPECT_EQ(file.startDate, QStringLiteral("20240311"));   // this week's Monday
    EXPECT_EQ(file.weekCount, 30);
    EXPECT_EQ(file.nameCount(), 2);                          // names copied
    EXPECT_TRUE(file.notes.isEmpty());
    EXPECT_EQ(file.colouredLabels, QStringList(10, UnusedLabel()));
    EXPECT_EQ(file.gridDataRows.first(), QByteArray(150, ' '));
    // In memory exactly as the file reads back.
    EXPECT_EQ(p().planner.gridDataRows, file.gridDataRows);
    EXPECT_EQ(p().planner.weekCount, 30);
}

// typed1 and typed2 go into the details, and name1 and name2 are what the written file must hold.
struct TitleCase {
    const char *label;
    const char *typed1;
    const char *typed2;
    const char *name1;
    const char *name2;
};

class NewPlannerTitles : public NewPlannerTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(NewPlannerTitles, AreStoredAsTheRulesSay)
{
    openPlanner();
    FileDetails d = newDetails(plan(QStringLiteral("t.yrw")));
    d.name1 = QString::fromUtf8(GetParam().typed1);
    d.name2 = QString::fromUtf8(GetParam().typed2);
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    const Planner file = readBack(plan(QStringLiteral("t.yrw")));
    EXPECT_EQ(file.name1, QString::fromUtf8(GetParam().name1));
    EXPECT_EQ(file.name2, QString::fromUtf8(GetParam().name2));
}

// Cases: "  " is stored empty; a lone second title " Leeds " is trimmed and moves up to the first
// title.
INSTANTIATE_TEST_SUITE_P(Cases, NewPlannerTitles,
                         ::testing::Values(TitleCase{"BothBlank", "  ", "", "", ""},
                                           TitleCase{"OnlySecondTyped", "", " Leeds ", "Leeds", ""},
                                           TitleCase{"BothTrimmed", " A & B ", " C ", "A & B", "C"},
                                           // A title stands alone on its line: the separator is text there.
                                           TitleCase{"SeparatorInside", "Sales \u00FE Leeds", "\u00FE", "Sales \u00FE Leeds",
                                                     "\u00FE"}),
                         [](const auto &info) { return std::string(info.param.label); });

// name1 is a QString, not a char pointer, so the cases can build a CJK name and a 31-character
// name directly.
struct RefusedCase {
    const char *label;
    QString name1;
    int weeks;
};

class NewPlannerRefusals : public NewPlannerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NewPlannerRefusals, WriteNothingAndKeepTheOpenPlanner)
{
    const QString old = openPlanner();
    const Planner before = p().planner;
    FileDetails d = newDetails(plan(QStringLiteral("refused.yrw")));
    d.name1 = GetParam().name1;
    d.weeks = GetParam().weeks;
    // FileDetailsProblem and ApplyFileDetails must agree: a reported problem means nothing is
    // applied and one message is shown.
    EXPECT_FALSE(FileDetailsProblem(d).isEmpty());
    EXPECT_FALSE(ApplyFileDetails(p().session, d));
    ASSERT_EQ(p().messenger.shown.size(), 1);
    EXPECT_EQ(p().messenger.shown[0].title, QStringLiteral("Yearwall (New File)"));
    // Refusal happens before any write, so the target file never appears and the open planner and
    // its hold stay unchanged.
    EXPECT_FALSE(QFileInfo::exists(plan(QStringLiteral("refused.yrw"))));
    EXPECT_EQ(p().planner, before);
    EXPECT_EQ(p().state.currentFilePath, old);
    EXPECT_TRUE(p().session.hold.holds(old));
}

// Each case is wrong in one way only: a line break, a leading label marker, a character outside
// Windows-1252, 31 characters, or weeks just outside 4 to 150.
INSTANTIATE_TEST_SUITE_P(Cases, NewPlannerRefusals,
                         ::testing::Values(RefusedCase{"LineBreak", QStringLiteral("Two\r\nlines"), 30},
                                           RefusedCase{"LabelMarkerAtTheStart", QStringLiteral(" \u00FE\u00FE\u00FEB"), 30},
                                           RefusedCase{"OutsideWindows1252", QStringLiteral("Team \u4E00"), 30},
                                           RefusedCase{"TooLong", QString(31, QLatin1Char('x')), 30},
                                           RefusedCase{"ThreeWeeks", QStringLiteral("Team"), 3},
                                           RefusedCase{"OneHundredFiftyOneWeeks", QStringLiteral("Team"), 151}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST_F(NewPlannerTest, WeeksAtFourAndAtOneHundredFiftyAreAccepted)
{
    // The range ends themselves are accepted, which together with the 3 and 151 refusals fixes
    // both edges.
    for (int weeks : {MinNewPlannerWeeks, MaxNewPlannerWeeks}) {
        FileDetails d = newDetails();
        d.weeks = weeks;
        EXPECT_TRUE(FileDetailsProblem(d).isEmpty()) << weeks;
    }
}

TEST_F(NewPlannerTest, AFirstPlannerWithoutAPathLivesInTheTemporaryCopyAndIsNotTheDefault)
{
    clsINI(paths).CreateINIFile();
    // With no planner open, the current path is set to the temporary copy, as it is before a first
    // planner exists.
    p().state.currentFilePath = paths.tempFile();
    FileDetails d = newDetails();
    // Mode 'F', with no path, writes the new planner into the temporary copy.
    d.mode = QLatin1Char('F');
    d.makeDefault = true;
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    EXPECT_EQ(p().state.currentFilePath, paths.tempFile());
    EXPECT_TRUE(QFileInfo::exists(paths.tempFile()));
    EXPECT_EQ(readBack(paths.tempFile()).name1, QStringLiteral("Design team"));
    // makeDefault is set, yet the default stays empty because there is no path to name.
    EXPECT_EQ(clsINI(paths).IniDefaultFile().trimmed(), QString());
    EXPECT_TRUE(p().state.updateable);
    // Saved there like any change: marked changed, nothing held.
    EXPECT_TRUE(p().state.changed);
    EXPECT_FALSE(p().session.hold.isHolding());
}

TEST_F(NewPlannerTest, APathAnotherProgramHoldsIsRefused)
{
    const QString theirs = writePlanner(QStringLiteral("theirs.yrw"));
    Program other(paths);
    // The other program claims the file first, so this program's new planner at that path meets a
    // live hold.
    ClaimPlannerFile(other.session, theirs);
    ASSERT_TRUE(other.state.updateable);
    const QByteArray before = ReadBytes(theirs);
    const QString old = openPlanner();
    EXPECT_FALSE(ApplyFileDetails(p().session, newDetails(theirs)));
    // Message 101 is the only one shown, and the other program's file bytes are left as they were.
    EXPECT_EQ(p().messenger.numbers(), QList<int>{101});
    EXPECT_EQ(ReadBytes(theirs), before);
    EXPECT_EQ(p().state.currentFilePath, old);
    EXPECT_TRUE(p().session.hold.holds(old));
    // The other program's hold is let go by hand before it goes out of scope.
    other.session.hold.release();
}

TEST_F(NewPlannerTest, DetailsChangeTitlesAndMarkThePlannerChanged)
{
    const QString old = openPlanner();
    const QByteArray onDisk = ReadBytes(old);
    FileDetails d;
    d.mode = QLatin1Char('C');
    // With the first title empty, the second title moves up, just as it does for a new planner,
    // leaving name2 empty.
    d.name1 = QString();
    d.name2 = QStringLiteral("Only the second");
    d.titleBarMode = QLatin1Char('F');
    d.path = old;
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    EXPECT_EQ(p().planner.name1, QStringLiteral("Only the second"));
    EXPECT_EQ(p().planner.name2, QString());
    EXPECT_EQ(p().planner.titleBarMode, QLatin1Char('F'));
    EXPECT_TRUE(p().state.changed);
    EXPECT_EQ(ReadBytes(old), onDisk);   // saved later, not now
    EXPECT_TRUE(p().messenger.shown.isEmpty());
}

// On a case-sensitive file system, team.yrw and Team.yrw are two files, so this is a real move:
// question 33, then the old name is gone.
TEST_F(NewPlannerTest, DetailsMoveToTheSameNameInAnotherLetterCaseAsToAnyOtherPath)
{
    // Another file on this platform's file systems.
    const QString old = openPlanner(QStringLiteral("team.yrw"));
    const QByteArray content = ReadBytes(old);
    const FileDetails d = detailsWithPath(plan(QStringLiteral("Team.yrw")));
    // Answers are used in the order the questions come, so this Yes answers question 33.
    p().messenger.answers = {AnswerYes};
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{33});
    EXPECT_EQ(p().state.currentFilePath, d.path);
    EXPECT_EQ(ReadBytes(d.path), content);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(p().session.hold.holds(d.path));
}

TEST_F(NewPlannerTest, DetailsWithAnotherNameOfTheSameFileMoveNothing)
{
    // Moving a file onto itself would delete it.
    const QString old = openPlanner(QStringLiteral("team.yrw"));
    const QByteArray content = ReadBytes(old);
    // QFile::link makes a symbolic link here, giving a second name for the open file.
    const QString link = plan(QStringLiteral("link.yrw"));
    ASSERT_TRUE(QFile::link(old, link));
    // The file's own path, a link and a path through ".." all name the same file. None may ask
    // question 33 or move anything.
    for (const QString &path : {old, link, dir(QStringLiteral("plans/../plans/team.yrw"))}) {
        ASSERT_TRUE(ApplyFileDetails(p().session, detailsWithPath(path)));
        EXPECT_TRUE(p().messenger.shown.isEmpty()) << path.toStdString();   // no question 33
        EXPECT_EQ(p().state.currentFilePath, old);
        EXPECT_EQ(ReadBytes(old), content);
    }
}

// Each value is one obstacle the move target can have. The test expects each to be named in the
// refusal text.
enum class Block { ReadOnlyFile, HeldByAnotherProgram };

class DetailsMoveRefused : public NewPlannerTest, public ::testing::WithParamInterface<Block> {};

TEST_P(DetailsMoveRefused, NamesTheCauseAndKeepsThePlannerWhereItWas)
{
    const QString old = openPlanner();
    const QString target = writePlanner(QStringLiteral("target.yrw"));
    Program other(paths);
    QString cause;
    if (GetParam() == Block::ReadOnlyFile) {
        // SetReadOnly reports failure with a negative value.
        ASSERT_GE(SetReadOnly(target), 0);
        cause = QStringLiteral(" is read-only");
    } else {
        ClaimPlannerFile(other.session, target);
        ASSERT_TRUE(other.state.updateable);
        // The expected message embeds the lock owner's describe() text, so the live owner is read
        // from the lock.
        const std::optional<LockOwner> owner = LiveLockOwner(target);
        ASSERT_TRUE(owner.has_value());
        cause = QStringLiteral(" is held by ") + owner->describe();
    }
    const QByteArray before = ReadBytes(target);
    p().messenger.answers = {AnswerYes};
    // ApplyFileDetails still returns true: the details apply after Yes to 33, and only the move is
    // refused, with message 121.
    ASSERT_TRUE(ApplyFileDetails(p().session, detailsWithPath(target)));
    ASSERT_EQ(p().messenger.numbers(), (QList<int>{33, 121}));
    EXPECT_EQ(p().messenger.shown[1].text, QStringLiteral("The planner file could not be moved: the file ") + target
                                               + cause + QStringLiteral(". The planner stays where it was."));
    EXPECT_EQ(p().state.currentFilePath, old);
    EXPECT_TRUE(p().session.hold.holds(old));
    EXPECT_EQ(ReadBytes(target), before);
    other.session.hold.release();
}

// Test names are spelled out from the enum so each cause has a readable instance name.
INSTANTIATE_TEST_SUITE_P(Causes, DetailsMoveRefused, ::testing::Values(Block::ReadOnlyFile, Block::HeldByAnotherProgram),
                         [](const auto &info) {
                             return std::string(info.param == Block::ReadOnlyFile ? "ReadOnlyFile" : "HeldByAnotherProgram");
                         });

TEST_F(NewPlannerTest, ANewPlannerInAFolderThatCannotBeWrittenSaysSo)
{
    const QString old = openPlanner();
    const Planner before = p().planner;
    const QString folder = dir(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // The folder really exists on disk. Only the installed fake reports it as not writable, and it
    // stays in place while `installed` lives.
    FolderNotWritable fs(folder);
    const InstalledFileSystem installed(fs);
    EXPECT_FALSE(ApplyFileDetails(p().session, newDetails(folder + QStringLiteral("/new.yrw"))));
    // Message 122 alone. The planner in memory, the current path and the hold are all checked as
    // unchanged below.
    ASSERT_EQ(p().messenger.numbers(), QList<int>{122});
    EXPECT_EQ(p().messenger.shown[0].text,
              QStringLiteral("The new planner could not be created: the folder ") + folder
                  + QStringLiteral(" is not writable. Nothing has been changed. Please choose another place to save "
                                   "it, or leave the path empty."));
    EXPECT_EQ(p().planner, before);
    EXPECT_EQ(p().state.currentFilePath, old);
    EXPECT_TRUE(p().session.hold.holds(old));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/new.yrw")));
}

TEST_F(NewPlannerTest, DetailsMoveThePlannerAndItsHoldOnlyWhenTheUserAgrees)
{
    const QString old = openPlanner();
    const QByteArray content = ReadBytes(old);
    FileDetails d;
    d.mode = QLatin1Char('C');
    d.name1 = QStringLiteral("Team");
    d.path = plan(QStringLiteral("moved.yrw"));

    // Answering No still returns true: the details apply but nothing moves, and the target path is
    // never created.
    p().messenger.answers = {AnswerNo};
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{33});
    EXPECT_TRUE(p().messenger.shown[0].text.startsWith(
        QStringLiteral("You have chosen to move the current planner file to ") + d.path + QLatin1Char('.')));
    EXPECT_EQ(p().state.currentFilePath, old);
    EXPECT_FALSE(QFileInfo::exists(d.path));

    p().messenger.answers = {AnswerYes};
    // The same details with Yes move the file's bytes, the lock and the read-only attribute to the
    // new path. The move's end point becomes recent entry 1.
    ASSERT_TRUE(ApplyFileDetails(p().session, d));
    EXPECT_EQ(p().state.currentFilePath, d.path);
    EXPECT_EQ(ReadBytes(d.path), content);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(LockFilePath(old)));
    EXPECT_TRUE(p().session.hold.holds(d.path));
    EXPECT_TRUE(ReadOnlyAttributeSet(d.path));
    EXPECT_EQ(p().session.recentFiles.entry(1).path, d.path);
}

} // namespace
