#include <QApplication>
#include <gtest/gtest.h>

// Widgets need the application object. Without a platform named, the tests (and the listing
// that CTest asks for) run offscreen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
