/*
 * Scans the number in the C locale, whatever the program's own, then clamps it in double.
 */
#include "TypedNumber.h"

#include "CLocale.h"

#include <QByteArray>
#include <cstdio>

namespace norvane {

double ReadTypedNumber(const QString& text, double current, double min, double max) {
    const QByteArray bytes = text.toUtf8();
    float number = 0;
    if (InCLocale([&] { return std::sscanf(bytes.constData(), "%f", &number); }) != 1)
        return current;
    const double x = number;
    if (min <= x && x <= max)
        return x;
    if (x < min)
        return min;
    if (x > max)
        return max;
    // Typed "nan" fails every comparison and leaves the value alone.
    return current;
}

} // namespace norvane
