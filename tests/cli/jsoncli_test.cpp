/*
 * Drives RunJsonCommand, which exports a planner as JSON and imports JSON into a planner file,
 * through its exit codes and captured streams. run() hands it two temporary FILE streams and reads
 * both back. Failure cases are built by editing the example planner's bytes. Each failure must
 * print a titled message on the error stream, nothing on the output stream, and must leave the
 * target file alone. Further tests cover the round trip, refusal to replace a held planner, a
 * blank name line, and a read in a forked child under an address-space limit.
 */
#include "jsoncli.h"
#include "plannerfile.h"
#include "plannerhold.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace yw;

namespace {

// A fixed today. The edited planner that starts in 2099 is refused because its start date is later
// than this.
const QDate Today(2024, 6, 3);
const QString Example = QStringLiteral(YEARWALL_SOURCE_DIR "/tests/storage/data/example.yrw");

// Empty when the file cannot be opened, so a missing output compares unequal.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT in a void helper returns from the helper only. The failure is still recorded against the
// test.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Runs the command with both streams captured.
struct CommandRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CommandRun run(const QStringList &args)
{
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    CommandRun r;
    // The command writes to the given streams, not the process's standard ones.
    r.exitCode = RunJsonCommand(args, Today, out, err);
    for (auto [stream, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        // Each stream is read from its start and then closed, which deletes the temporary file.
        std::rewind(stream);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
            text->append(buffer, qsizetype(n));
        std::fclose(stream);
    }
    return r;
}

} // namespace

TEST(JsonCommand, OtherArgumentsAreNotAJsonMode)
{
    // Without arguments, or with a plain path, there is no JSON command to run, so -1 leaves the
    // arguments to the caller.
    EXPECT_EQ(run({}).exitCode, -1);
    EXPECT_EQ(run({QStringLiteral("planner.yrw")}).exitCode, -1);
    // A JSON command without its required arguments is a usage error, exit 1.
    EXPECT_EQ(run({QStringLiteral("--export-json")}).exitCode, 1);
    EXPECT_EQ(run({QStringLiteral("--import-json"), QStringLiteral("a.json")}).exitCode, 1);
}

TEST(JsonCommand, ExportThenImportGivesTheSamePlannerBack)
{
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("p.json"));
    const QString planner = dir.filePath(QStringLiteral("p.yrw"));
    // Without an output path the JSON goes to standard output.
    const CommandRun exported = run({QStringLiteral("--export-json"), Example});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    writeFile(json, exported.out);

    const CommandRun imported = run({QStringLiteral("--import-json"), json, planner});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The imported planner is left writable, with no hold on it.
    EXPECT_TRUE(QFile(planner).permissions() & QFileDevice::WriteOwner);
    QList<QByteArray> written = contentOf(planner).split('\n');
    QList<QByteArray> original = contentOf(Example).split('\n');
    // The line counts must match before line-by-line comparison is meaningful.
    ASSERT_EQ(written.size(), original.size());
    written.removeAt(7);   // the start date: scrambled there, plain in the example
    original.removeAt(7);
    EXPECT_EQ(written, original);

    // Exporting the imported planner to a file gives the same JSON as the first export, which
    // closes the round trip.
    EXPECT_EQ(run({QStringLiteral("--export-json"), planner, dir.filePath(QStringLiteral("again.json"))}).exitCode, 0);
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("again.json"))), exported.out);
}

TEST(JsonCommand, FailuresPrintTheMessageAndExitWithTheirCode)
{
    QTemporaryDir dir;
    auto file = [&](const char *name, const QByteArray &content) {
        const QString path = dir.filePath(QLatin1String(name));
        writeFile(path, content);
        return path;
    };
    const QByteArray example = contentOf(Example);
    // Moves the start date into 2099, after Today: exit 3.
    const QString future = file("future.yrw", QByteArray(example).replace("19990104", "20991231"));
    // Cuts the file before the last run of three fixed bytes: exit 3.
    const QString noEnd = file("noend.yrw", example.left(example.lastIndexOf("\xFE\xFE\xFE")));
    // Drops four cells from a grid row: exit 4.
    const QString shortRow = file("short.yrw", QByteArray(example).replace("BBBB    ", "BBBB"));
    // Larger than any planner, without taking the room (sparse).
    const QString huge = file("huge.yrw", example);
    // One byte over MaxPlannerFileSize is refused before parsing, with exit 2.
    ASSERT_TRUE(QFile(huge).resize(MaxPlannerFileSize + 1));
    // Arguments, expected exit code, and the first line of the error stream.
    struct Case { QStringList args; int exitCode; const char *firstLine; };
    const Case cases[] = {
        {{"--export-json", dir.filePath("missing.yrw")}, 4, "Yearwall (File error)"},
        {{"--export-json", dir.path()}, 4, "Yearwall (File error)"},
        {{"--export-json", huge}, 2, "Yearwall (Read planner file)"},
        {{"--export-json", file("text.yrw", "hello\r\n")}, 2, "Yearwall (Read planner file)"},
        {{"--export-json", future}, 3, "Yearwall (File error)"},
        {{"--export-json", noEnd}, 3, "Yearwall (File error)"},
        {{"--export-json", shortRow}, 4, "Yearwall (File error)"},
        {{"--export-json", Example, dir.filePath("no/folder/x.json")}, 5, "Yearwall (Export JSON)"},
        {{"--import-json", file("bad.json", "{\"name1\":"), dir.filePath("out.yrw")}, 6, "Yearwall (Import JSON)"},
        {{"--import-json", dir.filePath("missing.json"), dir.filePath("out.yrw")}, 6, "Yearwall (Import JSON)"},
    };
    for (const Case &c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Each failure opens with a "Yearwall (…)" title line.
        EXPECT_TRUE(r.err.startsWith(QByteArray(c.firstLine) + '\n')) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_TRUE(run({"--export-json", future}).err.contains("the planner start date is later than today's date"));
    // Neither failing import created its output planner.
    EXPECT_FALSE(QFile::exists(dir.filePath("out.yrw"))) << "nothing is written on refusal";
}

TEST(JsonCommand, ImportNeverReplacesAPlannerHeldReadOnly)
{
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("p.json"));
    writeFile(json, run({QStringLiteral("--export-json"), Example}).out);
    const QString held = dir.filePath(QStringLiteral("held.yrw"));
    writeFile(held, "kept");
    // A read-only target is refused with exit 5 and keeps its bytes.
    QFile(held).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(run({QStringLiteral("--import-json"), json, held}).exitCode, 5);
    EXPECT_EQ(contentOf(held), "kept");

    // Held through its lock file alone (a mount that ignores modes).
    QFile(held).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    PlannerHold hold;
    ASSERT_EQ(hold.claim(held), PlannerHold::Claim::Held);
    // Write permission is restored after the claim, so only the lock file marks the planner as
    // held.
    QFile(held).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(run({QStringLiteral("--import-json"), json, held}).exitCode, 5);
    EXPECT_EQ(contentOf(held), "kept");
    hold.abandon();
}

TEST(JsonCommand, AnImportedBlankNameLineIsWrittenSoThatThePlannerOpensAgain)
{
    QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("p.json"));
    const QString planner = dir.filePath(QStringLiteral("p.yrw"));
    // One name line as the export indents it. It is replaced by empty group, initials and name.
    const QByteArray bob = "\"group\": \"Accounts\",\n            \"initials\": \"BJ\",\n            \"name\": \"Bob Jones\"";
    QByteArray exported = run({QStringLiteral("--export-json"), Example}).out;
    ASSERT_TRUE(exported.contains(bob));
    writeFile(json, exported.replace(bob, "\"group\": \"\",\n            \"initials\": \"\",\n            \"name\": \"\""));
    const CommandRun imported = run({QStringLiteral("--import-json"), json, planner});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const CommandRun reopened = run({QStringLiteral("--export-json"), planner});
    ASSERT_EQ(reopened.exitCode, 0) << reopened.err.toStdString();
    // The re-export equals the edited JSON, so the blank line survived being written and read
    // back.
    EXPECT_EQ(reopened.out, exported);
}

namespace {

// The address space this process has mapped, in bytes.
rlim_t mappedBytes()
{
    // The first field of /proc/self/statm is the total program size in pages, turned into bytes
    // with the page size.
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

} // namespace

TEST(JsonCommand, APlannerIsReadWhereMemoryIsScarce)
{
#if defined(__SANITIZE_ADDRESS__)
    // GCC marks the address sanitizer with a macro and Clang through __has_feature, so both are
    // checked.
    GTEST_SKIP() << "the address sanitizer maps more than the limit allows";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer maps more than the limit allows";
#endif
#endif
    // A child process whose address space has 32 MiB to spare reads a 1 KB
    // planner: only a read sized by the bound instead of the file would fail.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // If the child hangs, SIGALRM ends it after 60 seconds, and the WIFEXITED check reports
        // the signal.
        alarm(60);
        rlimit limit {};
        getrlimit(RLIMIT_AS, &limit);
        // The limit is what is mapped now plus 32 MiB.
        limit.rlim_cur = mappedBytes() + 32 * 1024 * 1024;
        setrlimit(RLIMIT_AS, &limit);
        // The child never returns to the test runner, whatever happens.
        try {
            std::FILE *sink = std::fopen("/dev/null", "w");
            // _Exit skips destructors and atexit handlers, so the child's copy of the test runner
            // never reports. Its status is the command's exit code.
            std::_Exit(RunJsonCommand({QStringLiteral("--export-json"), Example}, Today, sink, sink));
        } catch (...) {
            // An exception such as a failed allocation exits 100, which fails the check for 0.
            std::_Exit(100);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An end by signal, from the alarm or a crash, fails with its number.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
