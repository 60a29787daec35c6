// Runs every script in the data folder through the test container and
// compares its output with the script's .expected file.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Each *.script file in the data folder, sorted by name, becomes one test case.
QStringList scripts()
{
    return QDir(QStringLiteral(YEARWALL_TEST_DATA)).entryList({QStringLiteral("*.script")}, QDir::Files, QDir::Name);
}

class ScriptTest : public ::testing::TestWithParam<QString> {};

TEST_P(ScriptTest, OutputMatchesExpected)
{
    const QDir data(QStringLiteral(YEARWALL_TEST_DATA));
    const QString script = data.filePath(GetParam());
    // The expected file shares the script's complete base name, so a.b.script is compared with
    // a.b.expected.
    QFile expectedFile(data.filePath(QFileInfo(GetParam()).completeBaseName() + QStringLiteral(".expected")));
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly | QIODevice::Text)) << "missing " << expectedFile.fileName().toStdString();

    // The test binary and the container share the build's bin folder.
    const QString container = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).dir().filePath(
        QStringLiteral("zorvtoolbar-testcon"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the container create its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(container, {script});
    // A run longer than 60 s fails the test. A nonzero exit code prints the container's standard
    // error, and standard output must match the expected file exactly.
    ASSERT_TRUE(process.waitForFinished(60000)) << "container did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()).toStdString(),
              QString::fromUtf8(expectedFile.readAll()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // The complete base name becomes the test name, so script names may
                             // hold only letters, digits and underscores, as GoogleTest requires
                             // of parameter names.
                             return QFileInfo(info.param).completeBaseName().toStdString();
                         });

} // namespace
