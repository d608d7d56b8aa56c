#pragma once

#include <QString>

class QWidget;

// Shows the window and waits until it holds the input focus; false if it never does.
bool ShowActive(QWidget& window);

// Types into whichever widget has the focus at each key, as a user does: "\b" is Backspace,
// "<" and ">" are the arrow keys, "\t" is Tab, every other character its own key.
void Type(const QString& keys);
