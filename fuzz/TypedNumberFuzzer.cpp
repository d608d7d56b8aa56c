// Any text in the spin edit's field, read as the value: the value stays, or becomes Min or Max,
// or becomes a 32-bit float that lies within Min..Max; and any float written out in full reads
// back as itself.

#include "CLocale.h"
#include "Require.h"
#include "TypedNumber.h"

#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace norvane::fuzz {
namespace {

struct Range {
    double current;
    double min;
    double max;
};

constexpr double INF = std::numeric_limits<double>::infinity();

// The first byte picks the field's value and limits.
constexpr std::array<Range, 8> RANGES = {{
    {0, 0, 100},
    {0.5, -1, 1},
    {7, 7, 7},
    {-3, -1e300, 1e300},
    {1, -INF, INF},
    {2, 5, -5}, // Min above Max
    {0, 1e-40, 1e-38},
    {0, -3.4e38, 3.4e38},
}};

bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckReading(const QString& text, const Range& r) {
    const double value = ReadTypedNumber(text, r.current, r.min, r.max);
    if (Same(value, r.current) || Same(value, r.min) || Same(value, r.max))
        return;
    Require(r.min <= value && value <= r.max, "a new value lies within Min..Max");
    Require(static_cast<double>(static_cast<float>(value)) == value, "a new value is a float");
}

// A float written as "%.9g" (enough digits to name it exactly), read back.
void CheckWrittenFloatReadsBack(double number, const Range& r) {
    if (!(std::fabs(number) <= std::numeric_limits<float>::max()))
        return;
    const float expected = static_cast<float>(number);
    char text[64];
    InCLocale([&] { return std::snprintf(text, sizeof text, "%.9g", double{expected}); });
    const double value = ReadTypedNumber(QString::fromLatin1(text), r.current, r.min, r.max);
    if (r.min <= expected && expected <= r.max)
        Require(value == expected, "a written float reads back exactly");
    else
        Require(Same(value, expected < r.min ? r.min : r.max), "a float outside is clamped");
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane::fuzz;
    if (size < 2)
        return 0;
    const Range& range = RANGES[data[0] % RANGES.size()];
    const auto* rest = reinterpret_cast<const char*>(data + 2);
    const auto length = static_cast<qsizetype>(size - 2);
    QString text;
    if (data[1] % 2 == 0) {
        text = QString::fromUtf8(rest, length);
    } else {
        for (qsizetype i = 0; i + 1 < length; i += 2)
            text += QChar(static_cast<char16_t>(static_cast<std::uint8_t>(rest[i]) |
                                                static_cast<std::uint8_t>(rest[i + 1]) << 8));
    }
    CheckReading(text, range);
    if (length >= static_cast<qsizetype>(sizeof(double))) {
        double number = 0;
        std::memcpy(&number, rest, sizeof number);
        CheckWrittenFloatReadsBack(number, range);
    }
    return 0;
}
