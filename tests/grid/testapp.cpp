#include "qtapp.h"

// Registered before main runs, so the application is torn down after the last test.
static ::testing::Environment *const testAppEnvironment =
    ::testing::AddGlobalTestEnvironment(new TestAppEnvironment);
