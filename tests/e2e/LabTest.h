#pragma once

#include "LabProcess.h"
#include "NetworkNamespace.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace norvane::e2e {

// The fixture of a test program that scripts/netlab runs in its pc namespace: outside a lab each
// test is skipped, saying why.
class LabTest : public ::testing::Test {
protected:
    explicit LabTest(std::string program) : program_(std::move(program)) {}

    void SetUp() override {
        if (!lab::InLabNetworkNamespace())
            GTEST_SKIP() << lab::OutsideLabRefusal(program_);
        if (lab::LabVariable("NETLAB_PC").empty())
            GTEST_SKIP() << "runs only inside scripts/netlab";
    }

    // A file in the lab's directory for the run.
    static std::string LabFile(const std::string& name) {
        return lab::LabVariable("NETLAB_TMP") + "/" + name;
    }

private:
    std::string program_;
};

inline std::string FileText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace norvane::e2e
