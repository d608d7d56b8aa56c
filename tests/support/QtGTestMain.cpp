#include "TestApplication.h"

#include <gtest/gtest.h>

// Widget and window tests need the application object that their test program names. Without a
// platform named, the tests (and the listing that CTest asks for) run offscreen, with no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const std::unique_ptr<QApplication> application = CreateTestApplication(argc, argv);
    // A test's window closing must not end a modal loop that another test runs.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
