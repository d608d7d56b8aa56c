#pragma once

#include "WindowDesign.h"

#include <span>
#include <utility>
#include <windows.h>

namespace norvane::windows {

// A designed control and the window made for it.
using MadeControl = std::pair<const design::Control*, HWND>;

// Puts the controls in this order (design::TabStops): Tab moves through a window's children in
// their Z order. `made` holds each stop's window.
void PutInZOrder(std::span<const design::Control* const> stops, std::span<const MadeControl> made);

// Puts a label (or a group box) right before the field it names, where a screen reader walking
// the window in Z order meets it; it takes no tab stop, so Tab's order stays.
void PutBefore(HWND label, HWND field);

} // namespace norvane::windows
