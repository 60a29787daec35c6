/*
 * Exercises CopyPlannerFile, which rewrites a planner line by line with CRLF endings onto a
 * destination and, when the destination already exists, puts its old bytes back on any failure.
 * Fakes from filesystemfakes.h inject the failures: FileSizeLimit fills the disk and
 * FailingFileSystem, installed through InstalledFileSystem for a scope, fails the rollback copy or
 * the replacement. After every case the private temporary folder must be empty, and an optional
 * out-parameter names a rollback copy that could not be put back. Further tests pin down how a
 * path splits into name and folder, the temporary folder's permissions and link handling, and the
 * removable drive check.
 */
#include "fileaccess.h"
#include "filesystemfakes.h"
#include "filepaths.h"
#include "plannercopy.h"
#include "storagetestfixture.h"

namespace yw::test {
namespace {

class CopyTest : public StorageTest {
protected:
    QStringList tempFolderFiles() const
    {
        // Hidden files are listed too, so no leftover rollback copy escapes the emptiness checks.
        return QDir(paths.tempFolder).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(CopyTest, CopiesLineByLineWithCrLf)
{
    const QString source = plan(QStringLiteral("source.yrw"));
    // "\n", "\r\n", a lone "\r" and a last line with no ending all come out as CRLF lines, and the
    // old backup is overwritten.
    WriteBytes(source, "one\ntwo\r\nthree\rfour");
    const QString destination = plan(QStringLiteral("backup.yrw"));
    WriteBytes(destination, "old backup\r\n");
    EXPECT_TRUE(CopyPlannerFile(p().session, source, destination));
    EXPECT_EQ(ReadBytes(destination), "one\r\ntwo\r\nthree\r\nfour\r\n");
    EXPECT_TRUE(tempFolderFiles().isEmpty());   // no rollback copy left
}

TEST_F(CopyTest, LeavesTheSourcesHoldAsItIs)
{
    const QString source = writePlanner(QStringLiteral("plan.yrw"));
    // The read-only attribute on the source survives the copy and is not carried over to the
    // destination.
    SetReadOnly(source);
    const QString destination = plan(QStringLiteral("backup.yrw"));
    EXPECT_TRUE(CopyPlannerFile(p().session, source, destination));
    EXPECT_TRUE(ReadOnlyAttributeSet(source));
    EXPECT_EQ(ReadBytes(destination), ReadBytes(source));
    EXPECT_FALSE(ReadOnlyAttributeSet(destination));

    // With updateable off the copy still works and the source's attribute is left alone.
    p().state.updateable = false;   // viewing: another program's hold is not touched
    EXPECT_TRUE(CopyPlannerFile(p().session, source, destination));
    EXPECT_TRUE(ReadOnlyAttributeSet(source));
    EXPECT_FALSE(p().state.updateable);
}

TEST_F(CopyTest, AFailedCopyRestoresTheDestination)
{
    const QString destination = plan(QStringLiteral("backup.yrw"));
    const QByteArray oldBackup = "old backup\r\n";
    const QString big = plan(QStringLiteral("big.yrw"));
    // A 64 KiB source against a 4096-byte file size limit makes the write fail part way through.
    WriteBytes(big, QByteArray(64 * 1024, 'x'));

    struct Case {
        const char *what;
        QString source;
        bool fullDisk;
    };
    const Case cases[] = {
        {"missing source", plan(QStringLiteral("missing.yrw")), false},
        {"source is a folder", dir(QStringLiteral("plans")), false},
        {"disk full while writing", big, true},
    };
    for (const Case &c : cases) {
        WriteBytes(destination, oldBackup);
        bool copied = true;
        {
            // The limit lives only in this block, so it is lifted before the destination is read
            // back, and only the disk-full case gets one.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.fullDisk)
                limit = std::make_unique<FileSizeLimit>(4096);
            copied = CopyPlannerFile(p().session, c.source, destination);
        }
        EXPECT_FALSE(copied) << c.what;
        EXPECT_EQ(ReadBytes(destination), oldBackup) << c.what;
        EXPECT_TRUE(tempFolderFiles().isEmpty()) << c.what;
    }
}

// An injected failure at each step: the destination is never lost, and a
// rollback copy that could not be put back is kept and named.
TEST_F(CopyTest, AFailureAtEachStepNeverLosesTheDestination)
{
    const QString source = writePlanner(QStringLiteral("plan.yrw"));
    const QString destination = plan(QStringLiteral("backup.yrw"));
    const QByteArray oldBackup = "old backup\r\n";
    // failRollback fails the rollback copy; failedReplaces is how many replacements fail (Always:
    // all of them); damage makes a failed replacement spoil the destination; keepsRollback expects
    // the old bytes to be left in a rollback copy named through kept.
    struct Case {
        const char *what;
        bool failRollback;
        int failedReplaces;
        bool damage;
        bool keepsRollback;
    };
    const Case cases[] = {
        {"rollback copy fails", true, 0, false, false},
        {"reading the source fails", false, 0, false, false},
        {"writing the destination fails", false, FailingFileSystem::Always, false, false},
        {"writing damages the destination, put back", false, 1, true, false},
        {"writing damages the destination and putting back fails", false, FailingFileSystem::Always, true, true},
    };
    for (const Case &c : cases) {
        WriteBytes(destination, oldBackup);
        FailingFileSystem fs;
        fs.failCopy = c.failRollback;
        fs.failedReplaces = c.failedReplaces;
        fs.damageOnFailedReplace = c.damage;
        // Only the "reading" case copies from a file that does not exist.
        const QString from = QString::fromLatin1(c.what).startsWith(QLatin1String("reading"))
                                 ? plan(QStringLiteral("missing.yrw")) : source;
        QString kept;
        {
            // The fake file system is uninstalled when the block closes, so the checks below read
            // with the real one.
            InstalledFileSystem installed(fs);
            EXPECT_FALSE(CopyPlannerFile(p().session, from, destination, &kept)) << c.what;
        }
        // When putting back fails, the kept copy must hold the old backup; it is removed here so
        // the next case starts clean.
        if (c.keepsRollback) {
            ASSERT_FALSE(kept.isEmpty()) << c.what;
            EXPECT_EQ(ReadBytes(kept), oldBackup) << c.what;
            QFile::remove(kept);
        } else {
            EXPECT_TRUE(kept.isEmpty()) << c.what;
            EXPECT_EQ(ReadBytes(destination), oldBackup) << c.what;
        }
        EXPECT_TRUE(tempFolderFiles().isEmpty()) << c.what;
    }
}

TEST_F(CopyTest, AFailedCopyToANewDestinationLeavesNothing)
{
    const QString destination = plan(QStringLiteral("backup.yrw"));
    // With no destination beforehand there is nothing to roll back, and a failed copy must not
    // leave a file behind.
    EXPECT_FALSE(CopyPlannerFile(p().session, plan(QStringLiteral("missing.yrw")), destination));
    EXPECT_FALSE(QFile::exists(destination));
}

TEST_F(CopyTest, TheTemporaryCopyIsNeverTakenForARollback)
{
    QDir().mkpath(paths.tempFolder);
    WriteBytes(paths.tempFile(), "last good planner");
    const QString source = writePlanner(QStringLiteral("plan.yrw"));
    // The destination has the temporary file's name but lies in the plans folder; the real
    // temporary file must not be used or overwritten as a rollback copy.
    const QString destination = plan(QStringLiteral("~yrtemp.tmp"));
    WriteBytes(destination, "other");
    EXPECT_TRUE(CopyPlannerFile(p().session, source, destination));
    EXPECT_EQ(ReadBytes(paths.tempFile()), "last good planner");
}

TEST_F(CopyTest, CopyingAFileOntoItselfKeepsIt)
{
    const QString source = writePlanner(QStringLiteral("plan.yrw"));
    const QByteArray content = ReadBytes(source);
    // Only the content is checked here, not the returned value.
    CopyPlannerFile(p().session, source, source);
    EXPECT_EQ(ReadBytes(source), content);
}

TEST_F(CopyTest, TheTemporaryFolderIsPrivate)
{
    EXPECT_TRUE(paths.tempFolder.startsWith(dir(QStringLiteral("tmp/yearwall-"))));
    // 0x0077 covers the read, write and execute bits for group and others in QFile::Permissions.
    EXPECT_EQ(QFileInfo(paths.tempFolder).permissions() & 0x0077, 0);   // nothing for group or others
    EXPECT_EQ(FileNameOf(paths.tempFile()), QStringLiteral("~yrtemp.tmp"));
}

TEST_F(CopyTest, APlantedLinkIsNotUsedAsTheTemporaryFolder)
{
    QDir(paths.tempFolder).removeRecursively();
    const QString elsewhere = dir(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    // A link planted at the temporary folder's path makes AppPaths::standard choose a different,
    // real folder.
    ASSERT_TRUE(QFile::link(elsewhere, paths.tempFolder));
    const AppPaths again = AppPaths::standard(paths.programFolder);
    EXPECT_NE(again.tempFolder, paths.tempFolder);
    EXPECT_FALSE(QFileInfo(again.tempFolder).isSymLink());
    EXPECT_TRUE(QFileInfo(again.tempFolder).isDir());
}

TEST(FileNames, SplitAtTheLastSlash)
{
    struct Case {
        const char *path;
        const char *name;
        const char *folder;
    };
    // A file at the root or with no slash has an empty folder, and a trailing slash gives an empty
    // name with the folder before it.
    const Case cases[] = {
        {"/home/ann/plans/sales.yrw", "sales.yrw", "/home/ann/plans"},
        {"/sales.yrw", "sales.yrw", ""},
        {"sales.yrw", "sales.yrw", ""},
        {"/home/ann/", "", "/home/ann"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(DirectoryOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}

TEST(RemovableDrives, OrdinaryFoldersAreNotRemovable)
{
    QTemporaryDir folder;
    // A path whose folders do not exist yet and an empty path both count as not removable.
    EXPECT_FALSE(IsRemovableDrive(folder.path() + QStringLiteral("/not/yet/there.yrw")));
    EXPECT_FALSE(IsRemovableDrive(QString()));
}

} // namespace
} // namespace yw::test
