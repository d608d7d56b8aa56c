// A library that leaves a file beside itself, named after it with ".loaded", when a process
// loads it: built under a system library's name, it shows whether a program took it from the
// program's own folder instead of the system's.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    constexpr wchar_t SUFFIX[] = L".loaded";
    wchar_t path[MAX_PATH + sizeof SUFFIX / sizeof SUFFIX[0]] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return TRUE;
    lstrcatW(path, SUFFIX);
    const HANDLE marker =
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker != INVALID_HANDLE_VALUE)
        CloseHandle(marker);
    return TRUE;
}
