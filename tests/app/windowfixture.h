#pragma once
// A private world for main-window tests: settings, data, temporary and
// program folders inside one QTemporaryDir, scripted message boxes, file
// dialogs and clock, and a window whose side windows are scripted too.

#include "clsini.h"
#include "fixedclock.h"
#include "frmyearwall.h"
#include "paths.h"
#include "plannerfile.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace yw::test {

// The window with its welcome, file details and restore windows scripted.
class ScriptedWindow : public frmYearwall {
public:
    using frmYearwall::frmYearwall;
    int welcomeChoice = 4;
    bool welcomeDontShow = false;
    int welcomeShown = 0;
    int emptyFileChoice = 1;     // leave it empty
    QString emptyFileSource;
    int emptyFileShown = 0;

private:
    bool askEmptyFile(int *choice, QString *source) override
    {
        ++emptyFileShown;
        *choice = emptyFileChoice;
        *source = emptyFileSource;
        return true;
    }

    int showWelcome(bool *dontShowAgain) override
    {
        ++welcomeShown;
        *dontShowAgain = welcomeDontShow;
        return welcomeChoice;
    }
};

inline QApplication &App()
{
    static int argc = 1;
    static char name[] = "app_tests";
    static char *argv[] = {name, nullptr};
    static QApplication *app = qApp ? qobject_cast<QApplication *>(qApp) : new QApplication(argc, argv);
    return *app;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App();
        ASSERT_TRUE(root.isValid());
        for (const char *sub : {"config", "data", "tmp", "program", "plans"})
            QDir(root.path()).mkpath(QString::fromLatin1(sub));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir(QStringLiteral("data"))));
        qputenv("TMPDIR", QFile::encodeName(dir(QStringLiteral("tmp"))));
        paths = AppPaths::standard(dir(QStringLiteral("program")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"),
                                dir(QStringLiteral("program/sample.yrw"))));
    }

    void TearDown() override { window.reset(); }

    QString dir(const QString &name) const { return root.path() + QLatin1Char('/') + name; }
    QString plan(const QString &name) const { return dir(QStringLiteral("plans/")) + name; }

    // A settings file with the given default planner.
    void writeSettings(const QString &defaultFile)
    {
        clsINI ini(paths);
        ini.CreateINIFile();
        ini.setIniDefaultFile(defaultFile);
    }

    // A planner of `names` people (in two groups) over `weeks` weeks.
    QString writePlanner(const QString &name, int names = 3, int weeks = 10,
                         const QString &start = QStringLiteral("20240304"))
    {
        Planner p;
        p.name1 = QStringLiteral("Sales office");
        p.name2 = QStringLiteral("Northern region");
        p.startDate = start;
        p.weekCount = weeks;
        ResetLabelDescriptions(p);
        for (int i = 0; i < names; ++i)
            p.nameLines << NameLine::make(i % 2 ? QStringLiteral("Admin") : QStringLiteral("Sales"),
                                          QStringLiteral("Person %1").arg(i + 1), QStringLiteral("P%1").arg(i + 1),
                                          QStringLiteral("1"));
        for (int row = 0; row < 2 * names; ++row)
            p.gridDataRows.append(QByteArray(p.columnCount(), ' '));
        QRandomGenerator random(3);
        const QString path = plan(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WritePlanner(p, random));
        return path;
    }

    ScriptedWindow &makeWindow()
    {
        window = std::make_unique<ScriptedWindow>(paths, &messenger, &chooser, &clock);
        window->resize(1200, 700);
        return *window;
    }

    QTemporaryDir root;
    AppPaths paths;
    ScriptedMessenger messenger;
    ScriptedFileChooser chooser;
    FixedClock clock{QDate(2024, 3, 13)};
    std::unique_ptr<ScriptedWindow> window;
};

} // namespace yw::test
