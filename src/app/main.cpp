#include "commandline.h"
#include "commandparser.h"
#include "displaycheck.h"
#include "frmyearwall.h"
#include "paths.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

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
    // Every command line passes the one parser first: help, the version, a
    // refusal and the headless commands need no application object and no
    // display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const yw::CommandLineRequest request = yw::ParseCommandLine(args);
    const yw::CommandContext context{argc, argv, [] { return yw::AppPaths::standard(programFolder()); }};
    if (const int exitCode = yw::RunCommandLine(request, context); exitCode >= 0)
        return exitCode;

    // The window.
    if (const QString problem = yw::MissingDisplay(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return yw::ExitUsage;
    }
    // The arguments are ours (the planner's path), not the toolkit's.
    int appArgc = 1;
    const auto app = [&] {
        yw::WindowStartGuard guard;
        return std::make_unique<QApplication>(appArgc, argv);
    }();
    QApplication::setApplicationName(QStringLiteral("Yearwall"));
    QApplication::setQuitOnLastWindowClosed(true);

    // The one optional argument is the planner's path, used as it stands.
    yw::frmYearwall window(yw::AppPaths::standard(programFolder()));
    if (!window.Load(request.planner))
        return 0;
    return QApplication::exec();
}
