/*
 * Pins the wire format in both directions: encoding keeps UTF-16 units up to 0x7F and turns units
 * above it into '?', decoding keeps bytes up to 0x7F and turns the rest into U+FFFD. A character
 * outside ASCII is therefore lost, not restored, by a round trip.
 */
#include "WireEncoding.h"

#include "Constants.h"

#include <gtest/gtest.h>
#include <string>

namespace norvane {
namespace {

struct EncodeCase {
    const char* name;
    std::u16string text;
    Bytes bytes;
};

// Shared by the next two tests, so the byte form and the string form cannot drift apart.
const EncodeCase ENCODE_CASES[] = {
    {"ASCII keeps its bytes", u"Ab;=", {'A', 'b', ';', '='}},
    {"NUL is an ordinary character", std::u16string(u"a\0b", 3), {'a', 0x00, 'b'}},
    {"U+007F is the last unit kept", u"\u007F\u0080", {0x7F, '?'}},
    {"a BMP character becomes one question mark", u"\u00E9\u20AC", {'?', '?'}},
    {"each surrogate half becomes its own question mark", u"x\U0001F600y", {'x', '?', '?', 'y'}},
    {"the empty text is no bytes", u"", {}},
};

TEST(WireEncoding, Encode) {
    for (const EncodeCase& c : ENCODE_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeWire(c.text), c.bytes);
    }
}

TEST(WireEncoding, TextInAStringIsTheSameBytes) {
    for (const EncodeCase& c : ENCODE_CASES) {
        SCOPED_TRACE(c.name);
        const std::string text = EncodeWireText(c.text);
        EXPECT_EQ(Bytes(text.begin(), text.end()), c.bytes);
        EXPECT_EQ(DecodeWireText(text), DecodeWire(c.bytes));
    }
    EXPECT_EQ(DecodeWireText("a\xe9"), u"a\uFFFD") << "a byte above 0x7F, as DecodeWire reads it";
}

TEST(WireEncoding, ScanRequestIsTwelveGoldenBytes) {
    // Written out rather than computed, so a change to either the constant or the encoder shows
    // here.
    const Bytes golden = {0x4D, 0x6F, 0x64, 0x75, 0x6C, 0x65, 0x20, 0x53, 0x63, 0x61, 0x6E, 0x2E};
    EXPECT_EQ(EncodeWire(SCAN_REQUEST), golden);
}

TEST(WireEncoding, DecodeEveryByte) {
    Bytes all;
    // An int, because an 8-bit counter would wrap from 0xFF to 0 and the loop would not end.
    for (int byte = 0; byte <= 0xFF; ++byte)
        all.push_back(static_cast<std::uint8_t>(byte));
    const std::u16string text = DecodeWire(all);
    ASSERT_EQ(text.size(), 256u);
    for (int byte = 0; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(text[byte], byte <= 0x7F ? char16_t(byte) : u'\uFFFD');
    }
}

} // namespace
} // namespace norvane
