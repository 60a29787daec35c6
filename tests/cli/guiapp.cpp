// The headless commands draw with fonts on paint devices: one display-less
// application for the whole binary, as the program makes one for a command.

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "cli_tests";
        static char *argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

// Registered before main runs, so the application is torn down after the last test.
::testing::Environment *const guiAppEnvironment = ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment);

} // namespace
