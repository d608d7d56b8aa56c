/*
 * Checks which files ReadPasswordFile agrees to read on a POSIX system, using real files with real
 * permission bits. A file passes only if it is a regular file of limited size with no permission
 * bits set for group or others; anything else must raise UsageError with a message that says why.
 * Each test works in a directory of its own, emptied before and after.
 */
#include "PasswordFile.h"
#include "UsageError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace norvane::cli::testing {
namespace {

class PosixPasswordFileTest : public ::testing::Test {
protected:
    // Clearing first removes what an interrupted earlier run may have left, such as a FIFO that
    // would make mkfifo fail.
    void SetUp() override {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One for each test: ctest runs the tests of this file side by side.
    const std::filesystem::path dir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("posix-password-file-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(PosixPasswordFileTest, OnlyARegularFileThatNobodyButItsOwnerMayReadOrChangeIsRead) {
    struct Case {
        mode_t mode;
        bool accepted;
    };
    // The owner's bits do not matter, so 0700 passes; a single bit for group or others is enough
    // to refuse, even execute alone as in 0610.
    const Case cases[] = {{0600, true},  {0400, true},  {0700, true},  {0640, false},
                          {0620, false}, {0610, false}, {0604, false}, {0602, false},
                          {0601, false}, {0644, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string path = (dir_ / std::to_string(c.mode)).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the read. The mode is set afterwards because 0400 would forbid writing.
        std::ofstream(path) << "02-00-00-00-00-01\tSecret-1\n";
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        try {
            EXPECT_EQ(ReadPasswordFile(path), (PasswordsByMac{{u"02-00-00-00-00-01", "Secret-1"}}));
            EXPECT_TRUE(c.accepted) << "read";
        } catch (const UsageError& error) {
            const std::string message = error.what();
            EXPECT_FALSE(c.accepted) << message;
            EXPECT_NE(message.find(path + " may be read or changed by others"), std::string::npos)
                << message;
        }
    }
}

TEST_F(PosixPasswordFileTest, WhatIsNoPrivateFileIsRefusedWithoutWaiting) {
    // Opening a FIFO to read normally blocks until a writer appears, and none does here: a reader
    // that waited would hang the test. Mode 0600 rules out the permissions as the reason for
    // refusal.
    const std::string fifo = (dir_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = (dir_ / "large").string();
    // One byte more than 1 MiB.
    std::ofstream(large) << std::string((1 << 20) + 1, '#');
    ::chmod(large.c_str(), 0600);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir_.string(), " is not a regular file"},
        {fifo, " is not a regular file"},
        {large, " is too large"},
        {(dir_ / "missing").string(), "cannot open "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            ReadPasswordFile(c.path);
            ADD_FAILURE() << "read";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace norvane::cli::testing
