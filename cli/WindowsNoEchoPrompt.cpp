// PromptWithoutEcho on Windows: the console (CONIN$, CONOUT$).

#include "NoEchoPrompt.h"
#include "UsageError.h"

#include <atomic>
#include <windows.h>

namespace norvane::cli {
namespace {

// Ctrl+C during the prompt must not leave the console without echo. The handler runs on a
// thread of its own while the prompt waits.
std::atomic<HANDLE> g_console{nullptr};
// The console mode to restore; it has meaning only while g_console is not null.
std::atomic<DWORD> g_saved_mode{0};

// Runs for every control event, not just Ctrl+C. A null g_console means no prompt is active and
// there is nothing to restore.
BOOL WINAPI RestoreEcho(DWORD) {
    if (HANDLE console = g_console.load(); console != nullptr)
        ::SetConsoleMode(console, g_saved_mode.load());
    return FALSE; // and let the default handler end the program
}

// Owns one console handle. It cannot be copied, since two owners would close the same handle
// twice.
class ConsoleHandle {
public:
    explicit ConsoleHandle(const wchar_t* name)
        : handle_(::CreateFileW(name, GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                nullptr)) {}
    ~ConsoleHandle() {
        if (valid())
            ::CloseHandle(handle_);
    }
    ConsoleHandle(const ConsoleHandle&) = delete;
    ConsoleHandle& operator=(const ConsoleHandle&) = delete;

    // CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The first call, without a buffer, only returns the size needed; the second fills the string. As
// the length is passed explicitly, no terminating zero is counted. Empty text gives size 0 and an
// empty string.
std::wstring Wide(const std::string& utf8) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

// Sized in bytes by a first call, as in Wide: one wide "é" becomes two bytes.
std::string Utf8(const std::wstring& wide) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

void Write(HANDLE console, const std::wstring& text) {
    DWORD written = 0;
    ::WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

} // namespace

// Returns nothing without a console or when no input could be read, and throws UsageError if echo
// cannot be turned off.
std::optional<std::string> PromptWithoutEcho(const std::string& prompt) {
    const ConsoleHandle input(L"CONIN$");
    const ConsoleHandle output(L"CONOUT$");
    DWORD saved = 0;
    if (!input.valid() || !output.valid() || !::GetConsoleMode(input.get(), &saved))
        return std::nullopt;
    // The mode is stored before the handle: the handler takes a handle that is not null as the
    // sign that the mode is valid.
    g_saved_mode = saved;
    g_console = input.get();
    ::SetConsoleCtrlHandler(RestoreEcho, TRUE);

    // Echo off before the prompt: what is typed once the prompt shows is never echoed.
    DWORD now = 0;
    // Line input makes a read wait for Enter, and processed input makes Ctrl+C an event for the
    // handler instead of a character. The mode is then read back to confirm that echo is off.
    if (!::SetConsoleMode(input.get(), (saved | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) &
                                           ~ENABLE_ECHO_INPUT) ||
        !::GetConsoleMode(input.get(), &now) || (now & ENABLE_ECHO_INPUT) != 0) {
        ::SetConsoleMode(input.get(), saved);
        ::SetConsoleCtrlHandler(RestoreEcho, FALSE);
        // The throw skips the cleanup further down, so this branch does its own, while the input
        // handle is still open.
        g_console = nullptr;
        throw UsageError(ECHO_STAYS_ON);
    }
    Write(output.get(), Wide(prompt));
    std::wstring line;
    bool got_any = false;
    bool ended = false;
    wchar_t chunk[256];
    DWORD read = 0;
    // A longer line arrives in pieces: 300 characters with CR and LF make reads of 256 and 46.
    // Only the LF, a failed read or an empty one ends the loop.
    while (!ended && ::ReadConsoleW(input.get(), chunk, std::size(chunk), &read, nullptr) &&
           read > 0) {
        got_any = true;
        for (DWORD i = 0; i < read && !ended; ++i) {
            if (chunk[i] == L'\n')
                ended = true;
            else
                line += chunk[i];
        }
    }
    ::SetConsoleMode(input.get(), saved);
    ::SetConsoleCtrlHandler(RestoreEcho, FALSE);
    // Cleared before input goes out of scope, so the global does not outlast the handle it names.
    g_console = nullptr;
    // The Enter that ended the line was not echoed either.
    Write(output.get(), L"\r\n");

    // Enter alone still counts as input and yields an empty string, not nothing.
    if (!got_any)
        return std::nullopt;
    // Enter arrives as CR LF; the loop dropped the LF, and the CR must not become part of the
    // password.
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
    return Utf8(line);
}

} // namespace norvane::cli
