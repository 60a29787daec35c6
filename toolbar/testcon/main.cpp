// zorvtoolbar-testcon: creates a host window and one toolbar control by its
// ProgID, then runs a script from a file or standard input.
#include "scriptrunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QFile script;
    const QStringList args = app.arguments();
    if (args.size() > 2 || (args.size() == 2 && args.at(1).startsWith(QLatin1Char('-')) && args.at(1) != QLatin1String("-"))) {
        err << "usage: zorvtoolbar-testcon [SCRIPT]\n";
        return 2;
    }
    if (args.size() == 2 && args.at(1) != QLatin1String("-")) {
        script.setFileName(args.at(1));
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            err << "cannot open " << args.at(1) << ": " << script.errorString() << '\n';
            return 2;
        }
        // Relative paths in the script are relative to the script's folder.
        QDir::setCurrent(QFileInfo(script).absolutePath());
    } else if (!script.open(stdin, QIODevice::ReadOnly | QIODevice::Text)) {
        err << "cannot read standard input\n";
        return 2;
    }

    QWidget host;
    host.setWindowTitle(QStringLiteral("Test container"));
    host.setGeometry(100, 100, 400, 300);
    host.show();

    QString error;
    auto control = Zorv::ComponentRegistry().create(QLatin1String(Zorv::ProgId), &host,
                                                    {QStringLiteral("ZorvToolbar1"), true}, nullptr, &error);
    if (!control) {
        err << error << '\n';
        return 1;
    }
    Zorv::ScriptRunner runner(*control, &host, out);
    QTextStream in(&script);
    QString line;
    while (in.readLineInto(&line))
        runner.runLine(line);
    return 0;
}
