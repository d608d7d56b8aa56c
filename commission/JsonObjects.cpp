#include "JsonObjects.h"

#include "Phrases.h"
#include "ReadError.h"
#include "TextConversion.h"

namespace norvane::commission {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {
        // Dropped before any counting starts, so the mark takes no place in the character numbers
        // of the first line.
        if (text_.starts_with(BYTE_ORDER_MARK))
            text_.remove_prefix(BYTE_ORDER_MARK.size());
    }

    std::vector<JsonObject> Read() {
        std::vector<JsonObject> objects;
        Expect('[', Say(phrases::JSON_NOT_ARRAY));
        if (!Take(']')) {
            do {
                objects.push_back(ReadObject());
            } while (Take(','));
            Expect(']', Say(phrases::JSON_AFTER_OBJECT));
        }
        SkipSpace();
        if (pos_ < text_.size())
            Fail(Say(phrases::JSON_AFTER_ARRAY));
        return objects;
    }

private:
    JsonObject ReadObject() {
        SkipSpace();
        JsonObject object{line_, {}};
        Expect('{', Say(phrases::JSON_NOT_OBJECT));
        if (Take('}'))
            return object;
        do {
            SkipSpace();
            if (Peek() != '"')
                Fail(Say(phrases::JSON_NO_NAME));
            JsonMember member;
            member.key = ReadString();
            Expect(':', Say(phrases::JSON_AFTER_NAME));
            SkipSpace();
            member.line = line_;
            if (Peek() == '"')
                member.value = ReadString();
            else if (text_.substr(pos_).starts_with("null"))
                pos_ += 4;
            else
                Fail(Say(phrases::JSON_VALUE_KIND, {Value(member.key)}));
            object.members.push_back(std::move(member));
        } while (Take(','));
        Expect('}', Say(phrases::JSON_AFTER_MEMBER));
        return object;
    }

    std::string ReadString() {
        ++pos_;
        std::string value;
        for (;;) {
            if (pos_ >= text_.size())
                Fail(Say(phrases::JSON_STRING_OPEN));
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return value;
            }
            if (c < 0x20)
                Fail(Say(phrases::JSON_CONTROL));
            if (c != '\\') {
                value += static_cast<char>(c);
                ++pos_;
                continue;
            }
            ++pos_;
            if (pos_ >= text_.size())
                Fail(Say(phrases::JSON_STRING_OPEN));
            const char escaped = text_[pos_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                value += escaped;
                break;
            case 'b':
                value += '\b';
                break;
            case 'f':
                value += '\f';
                break;
            case 'n':
                value += '\n';
                break;
            case 'r':
                value += '\r';
                break;
            case 't':
                value += '\t';
                break;
            case 'u':
                AppendUtf8(value, ReadEscapedCodePoint());
                break;
            default:
                Fail(Say(phrases::JSON_UNKNOWN_ESCAPE));
            }
        }
    }

    char32_t ReadEscapedCodePoint() {
        const char32_t unit = ReadHex4();
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            Fail(Say(phrases::JSON_LOW_SURROGATE));
        if (unit < 0xD800 || unit > 0xDBFF)
            return unit;
        if (!text_.substr(pos_).starts_with("\\u"))
            Fail(Say(phrases::JSON_HIGH_SURROGATE));
        pos_ += 2;
        const char32_t low = ReadHex4();
        if (low < 0xDC00 || low > 0xDFFF)
            Fail(Say(phrases::JSON_HIGH_SURROGATE));
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t ReadHex4() {
        char32_t value = 0;
        for (int i = 0; i < 4; ++i, ++pos_) {
            const char c = pos_ < text_.size() ? text_[pos_] : '\0';
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                Fail(Say(phrases::JSON_HEX_DIGITS));
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                line_start_ = pos_ + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos_;
        }
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    // Skips blanks even when it returns false, so a Fail that follows points at the offending
    // token and not at the blanks before it.
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c)
            return false;
        ++pos_;
        return true;
    }

    void Expect(char c, Phrase message) {
        if (!Take(c))
            Fail(std::move(message));
    }

    [[noreturn]] void Fail(Phrase message) const {
        throw ReadError(line_,
                        Say(phrases::AT_CHARACTER, {Value(std::to_string(pos_ - line_start_ + 1))}),
                        std::move(message));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t line_start_ = 0;
};

} // namespace

std::vector<JsonObject> ReadJsonObjects(std::string_view text) {
    return JsonReader(text).Read();
}

} // namespace norvane::commission
