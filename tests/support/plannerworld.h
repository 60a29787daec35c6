#pragma once
// A private world for tests that read and write planners as the program
// does: settings, data, temporary and program folders inside one
// QTemporaryDir (the environment points the program at them), the sample
// planner in the program folder, and planners written on request.

#include "clsini.h"
#include "fixedclock.h"
#include "paths.h"
#include "plannerfile.h"
#include "scriptedmessenger.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yw::test {

// The planner in a file, as a test reads it back after the program wrote it.
inline Planner ReadPlannerFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    Planner out;
    EXPECT_EQ(ReadPlanner(file.readAll(), out), PlannerOk) << path.toStdString();
    return out;
}

class PlannerWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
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

    QTemporaryDir root;
    AppPaths paths;
    ScriptedMessenger messenger;
    FixedClock clock{QDate(2024, 3, 13)};
};

} // namespace yw::test
