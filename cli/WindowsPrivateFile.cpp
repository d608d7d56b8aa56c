// ReadPrivateFile on Windows: the file's DACL, read from the open handle.

#include "PrivateFile.h"
#include "UsageError.h"
#include "transport/WindowsErrorText.h"

#include <windows.h>
// These need windows.h first.
#include <aclapi.h>

namespace norvane::cli {
namespace {

// What lets someone read the passwords, or change the file or who may read it.
constexpr ACCESS_MASK REVEALING_RIGHTS = FILE_READ_DATA | FILE_WRITE_DATA | FILE_APPEND_DATA |
                                         WRITE_DAC | WRITE_OWNER | GENERIC_READ | GENERIC_WRITE |
                                         GENERIC_ALL;

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

class LocalMemory {
public:
    LocalMemory() = default;
    ~LocalMemory() { ::LocalFree(memory_); }
    LocalMemory(const LocalMemory&) = delete;
    LocalMemory& operator=(const LocalMemory&) = delete;
    PSECURITY_DESCRIPTOR* out() { return &memory_; }

private:
    PSECURITY_DESCRIPTOR memory_ = nullptr;
};

// The owner itself, and the local system and administrators, who may read any file anyway.
bool MayHoldPasswords(PSID sid, PSID owner) {
    return ::EqualSid(sid, owner) || ::IsWellKnownSid(sid, WinCreatorOwnerRightsSid) ||
           ::IsWellKnownSid(sid, WinLocalSystemSid) ||
           ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid);
}

// Whether the DACL lets nobody but those read or change the file. Denying entries only take
// rights away, and entries that are only inherited by children do not apply to the file; an
// allowing entry of any other kind than the plain one is not judged, so it refuses the file.
bool OnlyOwnerMayReveal(PACL dacl, PSID owner) {
    if (dacl == nullptr)
        return false; // no DACL: everyone has every right
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!::GetAce(dacl, i, &entry))
            return false;
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if ((header->AceFlags & INHERIT_ONLY_ACE) != 0)
            continue;
        switch (header->AceType) {
        case ACCESS_DENIED_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_ACE_TYPE:
        case ACCESS_DENIED_OBJECT_ACE_TYPE:
        case ACCESS_DENIED_CALLBACK_OBJECT_ACE_TYPE:
            continue;
        case ACCESS_ALLOWED_ACE_TYPE: {
            auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
            if ((allowed->Mask & REVEALING_RIGHTS) != 0 &&
                !MayHoldPasswords(&allowed->SidStart, owner))
                return false;
            continue;
        }
        default:
            return false;
        }
    }
    return true;
}

} // namespace

std::string ReadPrivateFile(const std::string& path, std::size_t max_bytes) {
    // Nobody may write while the file is checked and read.
    const FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN,
                                        nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        throw UsageError("cannot open " + path + ": " +
                         WindowsErrorText(static_cast<int>(::GetLastError())));
    if (::GetFileType(file.get()) != FILE_TYPE_DISK)
        throw UsageError(path + " is not a regular file");

    PSID owner = nullptr;
    PACL dacl = nullptr;
    LocalMemory descriptor;
    const DWORD result = ::GetSecurityInfo(file.get(), SE_FILE_OBJECT,
                                           OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                           &owner, nullptr, &dacl, nullptr, descriptor.out());
    if (result != ERROR_SUCCESS)
        throw UsageError("cannot check who may read " + path + ": " +
                         WindowsErrorText(static_cast<int>(result)));
    if (!OnlyOwnerMayReveal(dacl, owner))
        throw UsageError(path +
                         " may be read or changed by others than its owner; make it private first "
                         "(icacls \"" +
                         path + "\" /inheritance:r /grant:r \"%USERNAME%:F\")");

    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size))
        throw UsageError("cannot read " + path + ": " +
                         WindowsErrorText(static_cast<int>(::GetLastError())));
    if (static_cast<unsigned long long>(size.QuadPart) > max_bytes)
        throw UsageError(path + " is too large (more than " + std::to_string(max_bytes) +
                         " bytes)");
    std::string text;
    char buffer[4096];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            throw UsageError("cannot read " + path + ": " +
                             WindowsErrorText(static_cast<int>(::GetLastError())));
        if (got == 0)
            break;
        text.append(buffer, got);
        if (text.size() > max_bytes)
            throw UsageError(path + " is too large (more than " + std::to_string(max_bytes) +
                             " bytes)");
    }
    return text;
}

} // namespace norvane::cli
