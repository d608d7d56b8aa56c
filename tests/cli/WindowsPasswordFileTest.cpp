/*
 * Writes one password file per case, each with its own Windows security descriptor, and checks
 * that reading it either returns the password or is refused with a UsageError. The descriptors are
 * built on the current user's SID, and under Wine the cases whose rights it cannot keep are
 * skipped.
 */
#include "PasswordFile.h"
#include "UsageError.h"
#include "WindowsTestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <windows.h>

namespace norvane::cli::testing {
namespace {

TEST(WindowsPasswordFileTest, OnlyAFileThatNobodyButItsOwnerMayReadOrChangeIsRead) {
    const std::string me = CurrentUserSid();
    ASSERT_FALSE(me.empty());
    // P shuts out rights inherited from the directory, so only the listed entries count.
    const std::string owner = "O:" + me + "D:P(A;;FA;;;" + me + ")";
    // Wine keeps a file's rights as its Unix mode bits: the owner's and everyone's alone.
    struct Case {
        const char* name;
        std::string sddl;
        bool accepted;
        bool kept_by_wine;
    };
    // In the entries, WD as the trustee means everyone, but as a right it means changing the DACL.
    // An entry marked IO applies only to children, so it grants nothing on the file itself; a
    // missing DACL grants everyone full access.
    const Case cases[] = {
        {"the owner alone", owner, true, true},
        {"everyone reads", owner + "(A;;FR;;;WD)", false, true},
        {"everyone reads the data alone", owner + "(A;;0x1;;;WD)", false, true},
        {"everyone has a generic read", owner + "(A;;GR;;;WD)", false, true},
        {"everyone writes", owner + "(A;;FW;;;WD)", false, true},
        {"the owner, the system and the administrators", owner + "(A;;FA;;;SY)(A;;FA;;;BA)", true,
         false},
        {"everyone only inherits", owner + "(A;OICIIO;FA;;;WD)", true, false},
        {"everyone is denied", owner + "(D;;FA;;;AN)", true, false},
        {"the users read", owner + "(A;;FR;;;BU)", false, false},
        {"authenticated users write", owner + "(A;;FW;;;AU)", false, false},
        {"everyone may change who reads", owner + "(A;;WD;;;WD)", false, false},
        {"no DACL at all", "O:" + me + "D:NO_ACCESS_CONTROL", false, false},
    };
    const bool wine = RunsUnderWine();
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / "windows-password-file";
    // A failed ASSERT_TRUE leaves the test before the last clean-up, so files from an earlier run
    // may still be here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    int number = 0;
    for (const Case& c : cases) {
        if (wine && !c.kept_by_wine)
            continue;
        SCOPED_TRACE(c.name);
        const std::string path = (dir / std::to_string(++number)).string();
        ASSERT_TRUE(WriteFileWithSecurity(path, c.sddl, "02-00-00-00-00-01\tSecret-1\n"))
            << ::GetLastError();
        try {
            const PasswordsByMac passwords = ReadPasswordFile(path);
            EXPECT_TRUE(c.accepted) << "read";
            EXPECT_EQ(passwords, (PasswordsByMac{{u"02-00-00-00-00-01", "Secret-1"}}));
        } catch (const UsageError& error) {
            const std::string message = error.what();
            EXPECT_FALSE(c.accepted) << message;
            EXPECT_NE(message.find(path + " may be read or changed by others"), std::string::npos)
                << message;
            // The refusal must not give away the password.
            EXPECT_EQ(message.find("Secret-1"), std::string::npos) << message;
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace norvane::cli::testing
