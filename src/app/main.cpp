#include "exchangecli.h"
#include "frmyearwall.h"
#include "jsoncli.h"
#include "pdfcli.h"
#include "webpagecli.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The program folder: beside the executable in a build tree, share/yearwall
// when installed.
QString programFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(dir + QStringLiteral("/sample.yrw")))
        return dir;
    return QDir::cleanPath(dir + QStringLiteral("/../share/yearwall"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The JSON modes run headless: no application object, no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (const int exitCode = yw::RunJsonCommand(args); exitCode >= 0)
        return exitCode;
    if (const int exitCode = yw::RunPdfCommand(argc, argv, args, [] { return yw::AppPaths::standard(programFolder()); });
        exitCode >= 0)
        return exitCode;
    if (const int exitCode = yw::RunExchangeCommand(args); exitCode >= 0)
        return exitCode;
    if (const int exitCode = yw::RunWebPageCommand(argc, argv, args); exitCode >= 0)
        return exitCode;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Yearwall"));
    QApplication::setQuitOnLastWindowClosed(true);

    // The one optional argument is the planner's path, used as it stands.
    const QString commandLine = args.join(QLatin1Char(' '));
    yw::frmYearwall window(yw::AppPaths::standard(programFolder()));
    if (!window.Load(commandLine))
        return 0;
    return app.exec();
}
