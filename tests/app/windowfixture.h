#pragma once
// A private world for main-window tests: settings, data, temporary and
// program folders inside one QTemporaryDir, scripted message boxes, file
// dialogs and clock, and a window whose side windows are scripted too.

#include "frmyearwall.h"
#include "plannerworld.h"
#include "scriptedfilechooser.h"

#include <QApplication>

#include <memory>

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

class WindowTest : public PlannerWorld {
protected:
    void SetUp() override
    {
        App();
        PlannerWorld::SetUp();
    }

    void TearDown() override { window.reset(); }

    ScriptedWindow &makeWindow()
    {
        window = std::make_unique<ScriptedWindow>(paths, &messenger, &chooser, &clock);
        window->resize(1200, 700);
        return *window;
    }

    ScriptedFileChooser chooser;
    std::unique_ptr<ScriptedWindow> window;
};

} // namespace yw::test
