#pragma once

#include "Window.h"

namespace norvane::windows {

// A push button, radio button or check box.
class Button : public Window {
public:
    using Window::Window;

    bool Checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) const {
        Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
    }
};

} // namespace norvane::windows
