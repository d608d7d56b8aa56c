#include "Application.h"
#include "TestApplication.h"

// The windows need the program's application object, whose error box the tests look at.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv) {
    return std::make_unique<Application>(argc, argv);
}
