#include "fileaccess.h"
#include "opening.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <sys/stat.h>

namespace yw::test {
namespace {

class SharingTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        path = writePlanner(QStringLiteral("shared.yrw"));
        first = std::make_unique<Program>(paths);
        second = std::make_unique<Program>(paths);
        second->session.hooks.sharePollRunning = [this](bool running) { pollEvents << running; };
        second->session.hooks.editingAllowed = [this] { ++editingAllowed; };
        second->session.hooks.heldFileChanged = [this] { ++heldFileChanged; };
    }

    static void openIn(Program &program, const QString &path)
    {
        ASSERT_EQ(OpenPlannerFile(program.session, path, true), PlannerOk);
        program.state.currentFilePath = path;
    }

    QString path;
    std::unique_ptr<Program> first;
    std::unique_ptr<Program> second;
    QList<bool> pollEvents;
    int editingAllowed = 0;
    int heldFileChanged = 0;
};

TEST_F(SharingTest, TheSecondProgramViewsAndTakesOverWithinOnePoll)
{
    openIn(*first, path);
    openIn(*second, path);
    EXPECT_TRUE(first->state.updateable);
    EXPECT_FALSE(second->state.updateable);
    EXPECT_TRUE(second->session.sharePoll.isRunning());
    EXPECT_EQ(pollEvents, QList<bool>{true});

    second->session.sharePoll.tick();   // still held
    EXPECT_FALSE(second->state.updateable);

    ReleasePlannerFile(first->session);   // the first program closes
    second->planner.name1 = QStringLiteral("as read here");
    second->session.sharePoll.tick();
    EXPECT_TRUE(second->state.updateable);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_FALSE(second->session.sharePoll.isRunning());
    EXPECT_EQ(pollEvents, (QList<bool>{true, false}));
    EXPECT_EQ(editingAllowed, 1);
    EXPECT_EQ(second->planner.name1, QStringLiteral("as read here"));   // not read again
}

// F10 on the holder: the planner stays released through any number of
// polls, until another program takes it; then this one is an ordinary
// viewer that takes it over once it is released again.
TEST_F(SharingTest, APlannerReleasedWithF10StaysReleasedUntilAnotherProgramTakesIt)
{
    openIn(*first, path);
    ReleasePlannerFile(first->session);
    first->state.updateable = false;
    first->session.sharePoll.startReleased();
    for (int i = 0; i < 3; ++i)
        first->session.sharePoll.tick();
    EXPECT_FALSE(first->state.updateable);
    EXPECT_FALSE(HolderOf(path).held) << "nobody holds it";
    EXPECT_TRUE(ReadOnlyStatus(first->session).startsWith(QStringLiteral("Released:")));

    openIn(*second, path);   // another program takes it
    ASSERT_TRUE(second->state.updateable);
    first->session.sharePoll.tick();
    EXPECT_FALSE(first->session.sharePoll.isReleased());
    EXPECT_TRUE(ReadOnlyStatus(first->session).startsWith(QStringLiteral("Read only: in use by")));

    ReleasePlannerFile(second->session);
    first->session.sharePoll.tick();
    EXPECT_TRUE(first->state.updateable) << "an ordinary viewer takes it once it is free";
}

TEST_F(SharingTest, F10AgainTakesTheReleasedPlannerBack)
{
    openIn(*first, path);
    ReleasePlannerFile(first->session);
    first->state.updateable = false;
    first->session.sharePoll.startReleased();
    first->session.sharePoll.tick();
    ASSERT_FALSE(first->state.updateable);
    first->session.sharePoll.takeOver();
    EXPECT_TRUE(first->state.updateable);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_FALSE(first->session.sharePoll.isRunning());
    EXPECT_TRUE(ReadOnlyStatus(first->session).isEmpty());
}

TEST_F(SharingTest, AViewerNeverSavesAutomaticallyNorReleasesTheHoldersFile)
{
    openIn(*first, path);
    openIn(*second, path);
    const QByteArray before = ReadBytes(path);
    SaveAfterChange(second->session);
    EXPECT_FALSE(second->state.changed);
    ReleasePlannerFile(second->session);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    const QString other = writePlanner(QStringLiteral("other.yrw"));
    openIn(*second, other);   // leaving the viewed planner does not release it
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_TRUE(second->state.updateable);
    EXPECT_FALSE(second->session.sharePoll.isRunning());
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(SharingTest, AFileLeftReadOnlyOpensForViewing)
{
    SetReadOnly(path);
    openIn(*second, path);
    EXPECT_FALSE(second->state.updateable);
    for (int i = 0; i < 3; ++i)
        second->session.sharePoll.tick();
    EXPECT_FALSE(second->state.updateable);
}

TEST_F(SharingTest, ClearingGivesBackWhatTheUmaskAllows)
{
    const mode_t old = ::umask(027);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOwner));
    ClearReadOnly(path);
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0744u);   // r-xr--r-- gains the owner bit only

    ::umask(002);
    SetReadOnly(path);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    ClearReadOnly(path);
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0764u);
    ::umask(old);

    EXPECT_TRUE(ReadOnlyAttributeSet(plan(QStringLiteral("missing.yrw"))));
    ClearReadOnly(plan(QStringLiteral("missing.yrw")));   // errors ignored
}

} // namespace
} // namespace yw::test
