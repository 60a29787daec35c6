#include "jsoncli.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    // The JSON modes run headless: no application object, no display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (const int exitCode = yw::RunJsonCommand(args); exitCode >= 0)
        return exitCode;

    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Yearwall"));
    window.showMaximized();
    return app.exec();
}
