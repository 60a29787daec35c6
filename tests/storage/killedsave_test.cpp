// A program killed while it saves: whenever it dies, the planner file, its
// temporary copy and the settings file each hold one whole version.

#include "opening.h"
#include "plannerfile.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <QDir>
#include <QElapsedTimer>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yw::test {
namespace {

class KilledSaveTest : public StorageTest {
protected:
    void SetUp() override
    {
        // A process killed loses nothing the kernel already has, flushed or
        // not: a memory file system spares the test the disk's flushes.
        scratch = std::make_unique<ScratchMount>(root.path());
        StorageTest::SetUp();
        path = writePlanner(QStringLiteral("big.yrw"), first);
        ASSERT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
        p().state.currentFilePath = path;
    }

    // The saving program: it holds the planner, taking it over from the one
    // killed before it, then saves the two versions one after the other until
    // it is killed; it tells on `saved` when it begins and after every save.
    [[noreturn]] void saveForEver(int saved)
    {
        ClaimPlannerFile(p().session, path);
        if (!p().state.updateable)
            _exit(4);
        for (int i = 0;; ++i) {
            (void)!::write(saved, "s", 1);
            p().planner = i % 2 ? first : second;
            if (!SavePlannerFile(p().session, path, false))
                _exit(3);
        }
    }

    // The longer of a saver's first two saves, in microseconds, measured in
    // a saver that then lets the planner go (it holds version B).
    qint64 timeOfSaverSaves()
    {
        int report[2];
        if (::pipe(report) != 0)
            return 0;
        const pid_t child = fork();
        if (child == 0) {
            ClaimPlannerFile(p().session, path);
            qint64 longest = 0;
            for (const Planner *version : {&second, &first}) {
                QElapsedTimer clock;
                clock.start();
                p().planner = *version;
                if (!SavePlannerFile(p().session, path, false))
                    _exit(3);
                longest = qMax(longest, clock.nsecsElapsed() / 1000);
            }
            ReleasePlannerFile(p().session);
            (void)!::write(report[1], &longest, sizeof longest);
            _exit(0);
        }
        ::close(report[1]);
        qint64 longest = 0;
        if (::read(report[0], &longest, sizeof longest) != sizeof longest)
            longest = 0;
        ::close(report[0]);
        ::waitpid(child, nullptr, 0);
        return longest;
    }

    // 'B' or 'C' for the planner a file holds whole, 0 for anything else.
    char versionIn(const QString &file) const
    {
        Planner read;
        if (ReadCheckedPlanner(ReadBytes(file), QDate(2024, 3, 13), read) != PlannerOk)
            return 0;
        return read == first ? 'B' : read == second ? 'C' : 0;
    }

    // Half-written files a killed save leaves beside what it was replacing:
    // removed, and returned so the test can see they never took a real name.
    QStringList clearLeftovers() const
    {
        QStringList found;
        for (const QString &folder : {QFileInfo(path).absolutePath(), paths.tempFolder,
                                      QFileInfo(paths.settingsFile).absolutePath()}) {
            const QDir dir(folder);
            for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
                if (name.startsWith(QLatin1Char('.')) && !name.startsWith(QLatin1String(".~lock."))) {
                    found << name;
                    QFile::remove(dir.filePath(name));
                }
            }
        }
        return found;
    }

    // A few hundred kilobytes: a save takes long enough to be killed inside.
    std::unique_ptr<ScratchMount> scratch;
    const Planner first = LargePlanner(100, 104, 'B');
    const Planner second = LargePlanner(100, 104, 'C');
    QString path;
};

TEST_F(KilledSaveTest, EveryFileHoldsOneWholeVersionWheneverTheSaverIsKilled)
{
    // Each saver is a program of its own, forked from this one; how long its
    // saves take sets the range of the kill moments (a forked program pays
    // for the memory it writes to, so it is slower than this one).
    ReleasePlannerFile(p().session);
    const qint64 saveUs = qMax<qint64>(timeOfSaverSaves(), 200);
    QElapsedTimer clock;

    std::mt19937 random(17);
    // Each kill comes inside the first or the second save, anywhere in it.
    std::uniform_int_distribution<int> savesBefore(1, 2);
    std::uniform_int_distribution<qint64> moment(0, saveUs);
    QMap<char, int> planners;
    QMap<char, int> copies;
    int leftovers = 0;
    int kills = 0;
    clock.restart();
    // Fifteen seconds, longer on a loaded machine until it made twenty kills.
    const auto goOn = [&] { return clock.elapsed() < 15000 || (kills < 20 && clock.elapsed() < 60000); };
    for (; kills < 200 && goOn(); ++kills) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForEver(saved[1]);
        ::close(saved[1]);   // a saver that stops by itself ends the reads below
        char signal = 0;
        for (int wait = savesBefore(random); wait > 0; --wait)
            EXPECT_EQ(::read(saved[0], &signal, 1), 1);
        usleep(useconds_t(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ::close(saved[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver stopped by itself: " << status;

        const char planner = versionIn(path);
        const char copy = versionIn(paths.tempFile());
        ASSERT_NE(planner, 0) << "planner file mixed or damaged after kill " << kills;
        ASSERT_NE(copy, 0) << "temporary copy mixed or damaged after kill " << kills;
        ASSERT_TRUE(ReadBytes(paths.settingsFile).contains(QFile::encodeName(path)))
            << "settings file damaged after kill " << kills;
        ++planners[planner];
        ++copies[copy];
        const QStringList left = clearLeftovers();
        leftovers += int(left.size());
        for (const QString &name : left)
            ASSERT_TRUE(name.contains(QLatin1String(".big.yrw.")) || name.contains(QLatin1String(".~yrtemp.tmp."))
                        || name.contains(QLatin1String(".YEARWALL.INI.")))
                << name.toStdString();
    }
    // A slow machine makes fewer in the time allowed, never too few.
    EXPECT_GE(kills, 20);
    // The kills fell both before and after saves had put each version in place.
    EXPECT_GT(planners['B'], 0);
    EXPECT_GT(planners['C'], 0);
    std::printf("[ kills    ] %d kills in %lld ms (one save %lld us%s): planner B %d C %d, copy B %d C %d, "
                "%d half-written leftovers\n",
                kills, qint64(clock.elapsed()), saveUs, scratch->mounted() ? ", in memory" : ", on disk", planners['B'], planners['C'], copies['B'], copies['C'],
                leftovers);
    // The last saver's planner is taken over, and it saves.
    ClaimPlannerFile(p().session, path);
    EXPECT_TRUE(p().session.hold.holds(path));
    EXPECT_TRUE(SavePlannerFile(p().session, path, false));
}

} // namespace
} // namespace yw::test
