#pragma once
// One QApplication for the widget tests of this binary.

#include <QApplication>

inline QApplication &TestApp()
{
    static int argc = 1;
    static char name[] = "grid_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals are gone by the time statics die.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Base of fixtures whose members are widgets: the application comes first.
struct WithTestApp {
    WithTestApp() { TestApp(); }
};
