// Any text typed into a box of the address entry, read as one integer: the result is the one
// the documented form gives (blanks, one sign, a hexadecimal prefix, digits, nothing after),
// and every integer read back from its decimal and hexadecimal text is itself.

#include "IntegerText.h"
#include "Require.h"

#include <QString>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace norvane::fuzz {
namespace {

// The first byte chooses how the rest becomes text: UTF-8, or raw UTF-16 units (lone
// surrogates and NUL included).
QString TypedText(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);
    if (data[0] % 2 == 0)
        return QString::fromUtf8(rest, length);
    QString text;
    for (qsizetype i = 0; i + 1 < length; i += 2)
        text += QChar(static_cast<char16_t>(static_cast<std::uint8_t>(rest[i]) |
                                            static_cast<std::uint8_t>(rest[i + 1]) << 8));
    return text;
}

bool StartsWith(const std::u16string& text, std::size_t at, std::u16string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// The documented form, read with the standard library.
std::optional<int> Expected(const QString& typed) {
    const std::u16string text = typed.toStdU16String();
    std::size_t i = text.find_first_not_of(u' ');
    if (i == std::u16string::npos)
        return std::nullopt;
    const bool negative = text[i] == u'-';
    if (text[i] == u'-' || text[i] == u'+')
        ++i;
    int base = 10;
    if (StartsWith(text, i, u"0x") || StartsWith(text, i, u"0X")) {
        base = 16;
        i += 2;
    } else if (StartsWith(text, i, u"$") || StartsWith(text, i, u"x") ||
               StartsWith(text, i, u"X")) {
        base = 16;
        i += 1;
    }
    std::string digits;
    for (; i < text.size(); ++i) {
        if (text[i] > 0x7F)
            return std::nullopt;
        digits += static_cast<char>(text[i]);
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
    if (digits.empty() || significant.size() > 16)
        return std::nullopt;
    std::int64_t value = 0;
    const char* end = significant.data() + significant.size();
    const auto [stop, error] = std::from_chars(significant.data(), end, value, base);
    if (error != std::errc() || stop != end || digits.find_first_of("+-") != std::string::npos)
        return std::nullopt;
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane;
    using norvane::fuzz::Require;
    const auto read = [](const QString& text) { return IntegerFromText(text.toStdU16String()); };
    const QString text = fuzz::TypedText(data, size);
    const std::optional<int> value = read(text);
    Require(value == fuzz::Expected(text), "the text is read as its documented form");
    if (!value)
        return 0;
    Require(read(QString::number(*value)) == value, "decimal text reads back");
    const auto magnitude = static_cast<std::uint32_t>(*value < 0 ? -std::int64_t{*value} : *value);
    const QString hex = QString::number(magnitude, 16);
    const bool negative = *value < 0;
    Require(read(QString::fromLatin1(negative ? "-0x" : "0x") + hex) == value,
            "0x text reads back");
    Require(read(QString::fromLatin1(negative ? " -$" : " $") + hex.toUpper()) == value,
            "$ text reads back");
    return 0;
}
