#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication. They run on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another, so that listing and running them needs no display.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
