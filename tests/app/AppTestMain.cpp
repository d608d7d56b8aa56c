#include "Application.h"

#include <gtest/gtest.h>

// The windows need the program's application object, whose error box the tests look at. Without
// a platform named, the tests (and the listing that CTest asks for) run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    // A test's window closing must not end a modal loop that another test runs.
    Application::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
