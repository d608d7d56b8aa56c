#pragma once

#include "Translation.h"
#include "WindowDesign.h"

#include <span>
#include <string_view>

namespace norvane {

// The designed controls of one window (or of one of its group boxes), and the context that its
// captions stand in.
struct DesignedControls {
    std::u16string_view context;
    std::span<const design::Control* const> controls;
};

inline constexpr DesignedControls DESIGNED_CONTROLS[] = {
    {text_context::MAIN_WINDOW, design::main_window::CONTROLS},
    {text_context::CONFIG_DIALOG, design::config_dialog::CONTROLS},
    {text_context::CONFIG_DIALOG, design::config_dialog::ON_GROUPBOX1},
    {text_context::CONFIG_DIALOG, design::config_dialog::ON_GROUPBOX2},
    {text_context::COMMISSION_WINDOW, design::commission_window::CONTROLS},
};

// The control's caption in the chosen language (Translate), in the context of the window that
// holds it. What the front-ends write on a designed control.
std::u16string_view ShownCaption(const design::Control& control);

} // namespace norvane
