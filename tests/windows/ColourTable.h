#pragma once

#include <windows.h>

// System colours to set: the elements (COLOR_...) and their new values, as SetSysColors takes
// them.
struct ColourTable {
    static constexpr int SIZE = 4;
    INT elements[SIZE];
    COLORREF values[SIZE];
};
