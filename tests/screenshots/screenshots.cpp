// Opens the sample planner in the main window inside a private set of
// folders, then saves pictures of the wall chart, the Planner Symbols
// toolbar and the print window's preview as PNG files; with --palette dark
// or --palette high-contrast, under that desktop palette.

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

// The desktop palettes the chart is looked at under.
bool applyPalette(const QString &name)
{
    QColor window, text, highlight, highlightedText;
    if (name == QLatin1String("dark"))
        window = QColor(0x35, 0x35, 0x35), text = Qt::white, highlight = QColor(0x2A, 0x82, 0xDA), highlightedText = Qt::white;
    else if (name == QLatin1String("high-contrast"))
        window = Qt::black, text = Qt::white, highlight = QColor(0x1A, 0xEB, 0xFF), highlightedText = Qt::black;
    else
        return false;
    QPalette palette;
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, window);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    QApplication::setPalette(palette);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    if (args.size() == 3 && args.at(0) == QLatin1String("--palette")) {
        if (!applyPalette(args.at(1)))
            args.clear();
        else
            args = args.mid(2);
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: yearwall-screenshots [--palette dark|high-contrast] OUTPUT-FOLDER\n");
        return 2;
    }
    const QString output = args.at(0);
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
    window.show();
    window.activateWindow();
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
