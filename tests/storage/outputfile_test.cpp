// The one rule for every output (PDF, JSON, CSV, iCalendar, web page, print
// to file): at once or not at all, never over a planner, never through a
// link another member of a shared folder planted.

#include "filesystemfakes.h"
#include "outputfile.h"
#include "plannerhold.h"
#include "storagetestfixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace yw::test {
namespace {

// Converts a path to the local 8-bit file name encoding for the POSIX calls below.
QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Sets up a shared team folder, a home folder holding the user's own files, and a planner that no
// output may replace.
class OutputFileTest : public StorageTest {
public:
    void SetUp() override
    {
        StorageTest::SetUp();
        team = dir(QStringLiteral("team"));
        home = dir(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(team));
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.ssh")));
        // Mode 02775 sets the set-group-ID bit and group write on the team folder, as on a folder
        // shared by a group.
        ASSERT_EQ(::chmod(Native(team).constData(), 02775), 0);
        planner = writePlanner(QStringLiteral("team.yrw"));
        // These home files must keep their content when a refused output would otherwise write
        // through a link to them.
        WriteBytes(home + QStringLiteral("/.bashrc"), "# the user's own\n");
        WriteBytes(home + QStringLiteral("/report.csv"), "old report\n");
    }

    // Creates a symbolic link named name in the team folder pointing at target, which need not
    // exist.
    void link(const QString &target, const QString &name) const
    {
        ASSERT_EQ(::symlink(Native(target).constData(), Native(team + QLatin1Char('/') + name).constData()), 0);
    }

    QString team;
    QString home;
    QString planner;
};

TEST_F(OutputFileTest, ReplacesAtOnceAndLeavesNothingBeside)
{
    QString reason;
    const QString path = team + QStringLiteral("/out.csv");
    // No planner path is passed, so only the replacement itself is exercised.
    ASSERT_TRUE(WriteOutputFile(path, "old", {}, &reason)) << reason.toStdString();
    ASSERT_TRUE(WriteOutputFile(path, "new", {}, &reason)) << reason.toStdString();
    EXPECT_EQ(ReadBytes(path), "new");
    // Hidden files are listed too, so only out.csv remains and no temporary file is left beside
    // it.
    EXPECT_EQ(QDir(team).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.csv")});
}

// One refused output: the setup to run, the text the reason must contain, a file whose bytes must
// not change, and a file that must not appear.
struct RefusalCase {
    const char *name;
    const char *output;   // in the team's folder
    void (*prepare)(OutputFileTest &test);
    const char *reason;
    const char *untouched;   // a file that must keep its content (in the user's folder, or the output)
    const char *notMade;     // a file that must not come into being
};

// Prints only the case name so gtest messages stay short.
void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class OutputRefused : public OutputFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OutputRefused, NothingIsWrittenAndTheReasonIsGiven)
{
    const RefusalCase &c = GetParam();
    c.prepare(*this);
    const QString output = team + QLatin1Char('/') + QLatin1String(c.output);
    // With no untouched file named, the output itself must keep its content.
    const QString untouched = c.untouched ? dir(QLatin1String(c.untouched)) : output;
    const QByteArray before = ReadBytes(untouched);
    OtherAccountsFiles other;   // links named "planted*" are another member's
    other.names = {"planted.csv", "planted-keys.csv", "planted.html"};
    // For the lifetime of installed, the fake reports the files named in other as owned by another
    // account.
    InstalledFileSystem installed(other);

    QString reason;
    // The planner path is passed so that the planner's own file and any other planner are refused.
    EXPECT_FALSE(WriteOutputFile(output, "new content", planner, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    EXPECT_EQ(ReadBytes(untouched), before);
    if (c.notMade) {
        EXPECT_FALSE(QFile::exists(dir(QLatin1String(c.notMade))));
    }
    // Any file with .yw- in its name, hidden ones included, counts as a partial write left behind.
    for (const QString &name : QDir(team).entryList(QDir::Hidden | QDir::Files))
        EXPECT_FALSE(name.contains(QStringLiteral(".yw-"))) << "partial file left: " << name.toStdString();
}

// Each case is instantiated under its name field, so a failure names the situation it covers.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputRefused,
    ::testing::Values(
        RefusalCase{"ALinkAnotherMemberMadeToTheUsersFile", "planted.html",
                    [](OutputFileTest &t) { t.link(t.home + QStringLiteral("/.bashrc"), QStringLiteral("planted.html")); },
                    "link made by another user", "home/.bashrc", nullptr},
        RefusalCase{"ALinkAnotherMemberMadeToNothing", "planted-keys.csv",
                    [](OutputFileTest &t) {
                        // The target does not exist, so following the link would create it; the
                        // case checks that it is never made.
                        t.link(t.home + QStringLiteral("/.ssh/authorized_keys"), QStringLiteral("planted-keys.csv"));
                    },
                    "link made by another user", nullptr, "home/.ssh/authorized_keys"},
        RefusalCase{"TheUsersOwnLinkToNothing", "mine.csv",
                    [](OutputFileTest &t) { t.link(t.home + QStringLiteral("/new.csv"), QStringLiteral("mine.csv")); },
                    "link to a file that does not exist", nullptr, "home/new.csv"},
        RefusalCase{"ThePlannerBeingRead", "../plans/team.yrw", [](OutputFileTest &) {},
                    "planner file being read", "plans/team.yrw", nullptr},
        RefusalCase{"APlanner", "other.yrw",
                    [](OutputFileTest &t) { WriteBytes(t.team + QStringLiteral("/other.yrw"), ReadBytes(t.planner)); },
                    "planner file", nullptr, nullptr},
        RefusalCase{"APlannerUnderAnotherExtension", "notes.txt",
                    [](OutputFileTest &t) { WriteBytes(t.team + QStringLiteral("/notes.txt"), "Yearwall v2.0 and more\r\n"); },
                    "planner file", nullptr, nullptr},
        RefusalCase{"AFileHeldByItsLockFile", "report.pdf",
                    [](OutputFileTest &t) {
                        // The lock file beside report.pdf marks it in use, so the reason must
                        // mention who holds it.
                        WriteBytes(t.team + QStringLiteral("/report.pdf"), "%PDF held");
                        WriteBytes(t.team + QStringLiteral("/.~lock.report.pdf#"), LockContent());
                    },
                    "in use by", nullptr, nullptr},
        RefusalCase{"AReadOnlyFile", "report.pdf",
                    [](OutputFileTest &t) {
                        // Mode 0444 leaves no write bit for anyone.
                        WriteBytes(t.team + QStringLiteral("/report.pdf"), "%PDF");
                        ::chmod(Native(t.team + QStringLiteral("/report.pdf")).constData(), 0444);
                    },
                    "read-only", nullptr, nullptr},
        RefusalCase{"APipe", "pipe.csv",
                    [](OutputFileTest &t) { ::mkfifo(Native(t.team + QStringLiteral("/pipe.csv")).constData(), 0666); },
                    "not a regular file", "home/.bashrc", nullptr},
        RefusalCase{"AFolder", "sub", [](OutputFileTest &t) { QDir().mkdir(t.team + QStringLiteral("/sub")); },
                    "folder", nullptr, nullptr},
        RefusalCase{"AMissingFolder", "missing/out.csv", [](OutputFileTest &) {}, "cannot be written", nullptr,
                    "team/missing"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// A link the user made to an existing file is written through, and the link itself remains a link.
TEST_F(OutputFileTest, TheUsersOwnLinkToAFileIsFollowedAndStaysALink)
{
    link(home + QStringLiteral("/report.csv"), QStringLiteral("report.csv"));
    QString reason;
    ASSERT_TRUE(WriteOutputFile(team + QStringLiteral("/report.csv"), "new report\n", planner, &reason))
        << reason.toStdString();
    EXPECT_EQ(ReadBytes(home + QStringLiteral("/report.csv")), "new report\n");
    EXPECT_TRUE(QFileInfo(team + QStringLiteral("/report.csv")).isSymLink());
}

} // namespace
} // namespace yw::test
