#pragma once

#include <QString>

namespace norvane {

// The spin edit's reading of its field: the number at the start of `text` by scanf "%f"
// (32-bit), clamped to min..max; `current` when the text starts with no number.
double ReadTypedNumber(const QString& text, double current, double min, double max);

} // namespace norvane
