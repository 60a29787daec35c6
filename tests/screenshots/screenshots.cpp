// Opens the sample planner in the main window inside a private set of
// folders, then saves pictures of the wall chart, the Planner Symbols
// toolbar and the print window's preview as PNG files.

#include "clsini.h"
#include "fixedclock.h"
#include "frmprint.h"
#include "maintoolbars.h"
#include "frmyearwall.h"
#include "paths.h"
#include "plannerview.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

// Lets the windows lay themselves out and paint.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
}

bool save(const QPixmap &picture, const QString &path)
{
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "yearwall-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The main window whose welcome window picks the sample planner.
class SampleWindow : public yw::frmYearwall {
public:
    using frmYearwall::frmYearwall;

private:
    int showWelcome(bool *dontShowAgain) override
    {
        *dontShowAgain = false;
        return 2;
    }
};

QWidget *visibleWindowTitled(const QString &title)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title)
            return w;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: yearwall-screenshots OUTPUT-FOLDER\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(output))
        return 1;
    // Settings, data and temporary files of a newcomer, never the user's own.
    for (const char *sub : {"config", "data", "tmp", "program"})
        QDir(root.path()).mkpath(QString::fromLatin1(sub));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    qputenv("TMPDIR", QFile::encodeName(root.filePath(QStringLiteral("tmp"))));
    const yw::AppPaths paths = yw::AppPaths::standard(root.filePath(QStringLiteral("program")));
    if (!QFile::copy(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"), paths.programFolder + QStringLiteral("/sample.yrw")))
        return 1;
    yw::clsINI ini(paths);
    ini.CreateINIFile();
    ini.setIniDefaultFile(QStringLiteral("Welcome"));

    // Every question is answered OK, every file dialog cancelled; a fixed
    // day keeps the pictures the same from one run to the next.
    yw::ScriptedMessenger messenger;
    yw::ScriptedFileChooser chooser;
    const yw::FixedClock clock{QDate(2026, 3, 11)};
    SampleWindow window(paths, &messenger, &chooser, &clock);
    if (!window.Load(QString())) {
        std::fprintf(stderr, "yearwall-screenshots: the sample planner did not open\n");
        return 1;
    }
    window.resize(1000, 600);
    settle();
    bool ok = save(window.grab(), output + QStringLiteral("/wallchart.png"));

    using Toolbar = yw::MainToolbars::Toolbar;
    if (window.toolbars())
        window.toolbars()->ShowFloatingToolbar(Toolbar::Planner, Toolbar::Edit);
    settle();

    QWidget *symbols = visibleWindowTitled(QStringLiteral("Planner Symbols"));
    ok = symbols ? save(symbols->grab(), output + QStringLiteral("/planner-symbols.png")) && ok : false;
    if (!symbols)
        std::fprintf(stderr, "yearwall-screenshots: the Planner Symbols toolbar is not shown\n");

    yw::frmPrint::Services services;
    services.saveAfterChange = [] {};
    services.showHelp = [](int) {};
    services.chooseFont = [](const yw::PrintFont &font) { return font; };
    services.printerSetup = [](const yw::PrinterChoice &) { return std::optional<yw::PrinterChoice>(); };
    yw::frmPrint print(window.context(), window.view() ? qMax(0, window.view()->leftWeek()) : 0,
                       window.windowTitle(), services, &window);
    print.show();
    settle();
    ok = save(print.grab(), output + QStringLiteral("/print-preview.png")) && ok;
    print.close();
    window.close();
    return ok ? 0 : 1;
}
