/*
 * Creates test files under a chosen Windows security descriptor. WriteTestFile builds a descriptor
 * in SDDL from the current user's SID and passes it to WriteFileWithSecurity, turning a failure of
 * either step into an exception.
 */
#include "WindowsTestFiles.h"

#include "TestFiles.h"

#include <stdexcept>
#include <windows.h>
// These need windows.h first.
#include <sddl.h>

namespace norvane::cli::testing {

// Gives an empty string when one of the calls fails, which callers must check.
std::string CurrentUserSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    // The SID is stored in the same buffer, behind the TOKEN_USER that points to it, hence the
    // extra room and the alignment.
    alignas(TOKEN_USER) char buffer[256];
    DWORD size = 0;
    std::string text;
    if (::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size)) {
        char* sid = nullptr;
        if (::ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid)) {
            text = sid;
            ::LocalFree(sid);
        }
    }
    ::CloseHandle(token);
    return text;
}

bool RunsUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool WriteFileWithSecurity(const std::filesystem::path& path, const std::string& sddl,
                           const std::string& text) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl.c_str(), SDDL_REVISION_1,
                                                                &descriptor, nullptr))
        return false;
    // WRITE_DAC and WRITE_OWNER let the handle change the DACL and the owner below.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE | WRITE_DAC | WRITE_OWNER, 0,
                                      nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ::LocalFree(descriptor);
        return false;
    }
    // The rights are set before the text is written, so the text never lies in the file under
    // inherited rights.
    const bool secured = ::SetKernelObjectSecurity(
        file, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, descriptor);
    ::LocalFree(descriptor);
    if (!secured) {
        ::CloseHandle(file);
        return false;
    }
    DWORD written = 0;
    const bool wrote =
        ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    ::CloseHandle(file);
    return wrote;
}

void WriteTestFile(const std::filesystem::path& path, const std::string& text, Readers readers) {
    const std::string me = CurrentUserSid();
    const std::string sddl = "O:" + me + "D:P(A;;FA;;;" + me + ")" +
                             (readers == Readers::Everyone ? "(A;;FR;;;WD)" : "");
    // The empty SID is tested first, as it would make a broken descriptor.
    if (me.empty() || !WriteFileWithSecurity(path, sddl, text))
        throw std::runtime_error("cannot write the test file " + path.string());
}

} // namespace norvane::cli::testing
