#pragma once
// The display-less application the drawing benchmarks need for fonts.

#include <QCoreApplication>
#include <QGuiApplication>

inline void EnsureBenchApp()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}
