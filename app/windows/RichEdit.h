#pragma once

#include "Window.h"

#include <richedit.h>
#include <string>

namespace norvane::windows {

class RichEdit : public Window {
public:
    using Window::Window;

    // The style of the selection, which at the end of the text is the insertion point.
    void SetSelectionFormat(CHARFORMAT2W format) const {
        format.cbSize = sizeof format;
        Send(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    }
    void SetDefaultFormat(CHARFORMAT2W format) const {
        format.cbSize = sizeof format;
        Send(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
    }
    // Replaces the selection, leaving the insertion point after the new text.
    void ReplaceSelection(const std::wstring& text) const {
        Send(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }
};

} // namespace norvane::windows
