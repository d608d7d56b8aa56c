/*
 * Converts between UTF-16 text and 7-bit wire bytes, one unit per byte, so lengths match but
 * anything outside ASCII is lost: byte 0xE9 decodes to U+FFFD, which encodes as '?'.
 */
#include "WireEncoding.h"

namespace norvane {

Bytes EncodeWire(std::u16string_view text) {
    Bytes bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text)
        bytes.push_back(unit <= 0x7F ? static_cast<std::uint8_t>(unit) : std::uint8_t{'?'});
    return bytes;
}

std::u16string DecodeWire(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::uint8_t byte : bytes)
        text.push_back(byte <= 0x7F ? static_cast<char16_t>(byte) : u'\uFFFD');
    return text;
}

std::string EncodeWireText(std::u16string_view text) {
    const Bytes bytes = EncodeWire(text);
    return {bytes.begin(), bytes.end()};
}

std::u16string DecodeWireText(std::string_view bytes) {
    // The size goes along with the pointer, so a NUL inside the bytes does not end the text.
    return DecodeWire({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

} // namespace norvane
