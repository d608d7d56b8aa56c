#pragma once

#include "Window.h"

namespace norvane::windows {

// The masked fields show every character as this.
inline constexpr wchar_t PASSWORD_MASK = L'*';

class Edit : public Window {
public:
    using Window::Window;

    // Shows every character as this one.
    void SetPasswordChar(wchar_t mask) const { Send(EM_SETPASSWORDCHAR, mask); }
};

} // namespace norvane::windows
