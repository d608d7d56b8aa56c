// A library that window_probe loads into another program's process to set the system's colours
// from there: Wine keeps the system's colours in each process, where Windows keeps one set for
// every program, so only a change made in the program's own process reaches its windows there.
#include "ColourTable.h"

// Runs as a thread of that process, with a copy of the table there; 0 when the colours are set.
extern "C" __declspec(dllexport) DWORD WINAPI SetColours(void* table) {
    const auto* colours = static_cast<const ColourTable*>(table);
    return SetSysColors(ColourTable::SIZE, colours->elements, colours->values) ? 0 : 1;
}
