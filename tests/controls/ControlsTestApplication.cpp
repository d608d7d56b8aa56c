#include "TestApplication.h"

// The controls need no more than Qt's own application object.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}
