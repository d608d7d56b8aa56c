#pragma once

#include <QApplication>
#include <memory>

// The application object of a Qt test program, made by the shared test main; each test program
// defines it once. `argc` must outlive the object.
std::unique_ptr<QApplication> CreateTestApplication(int& argc, char** argv);
