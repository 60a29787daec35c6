#pragma once
// One QApplication for the widget tests of this binary, made on first use and
// destroyed when the tests are done (while Qt's own globals still live).

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

class TestAppEnvironment : public ::testing::Environment {
public:
    static QApplication &app()
    {
        static int argc = 1;
        static char name[] = "grid_tests";
        static char *argv[] = {name, nullptr};
        if (!s_app)
            s_app = std::make_unique<QApplication>(argc, argv);
        return *s_app;
    }
    void TearDown() override { s_app.reset(); }

private:
    static inline std::unique_ptr<QApplication> s_app;
};

inline QApplication &TestApp()
{
    return TestAppEnvironment::app();
}

// Base of fixtures whose members are widgets: the application comes first.
struct WithTestApp {
    WithTestApp() { TestApp(); }
};
