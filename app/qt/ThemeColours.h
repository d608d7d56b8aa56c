#pragma once

#include <functional>

class QWidget;

namespace norvane::qt {

// Calls `derive` now and again whenever the application's palette changes while `widget` lives
// (the desktop switched to a high contrast theme), so that the colours it copies from the
// palette follow the theme. `derive` reads them from QApplication::palette, which holds the new
// ones before any window has taken them.
void FollowPalette(QWidget& widget, std::function<void()> derive);

// A style sheet stops Qt passing the window's palette on to the controls inside it: this passes
// it on now and at each change, as Qt would without one.
void PassPaletteOn(QWidget& window);

} // namespace norvane::qt
