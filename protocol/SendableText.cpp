#include "SendableText.h"

namespace norvane {

std::optional<std::string> WhyNotSendable(std::string_view value) {
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ';')
            return "contains ';', which separates the command's fields";
        if (byte > 0x7F)
            return "contains a character outside 7-bit ASCII, which would reach the card as '?'";
        if (byte < 0x20 || byte == 0x7F)
            return "contains a control character";
    }
    return std::nullopt;
}

std::optional<std::string> WhyNotSendableTrimmed(std::string_view value) {
    if (auto reason = WhyNotSendable(value))
        return reason;
    if (!value.empty() && (value.front() == ' ' || value.back() == ' '))
        return "starts or ends with a space, which the card's reply would not show";
    return std::nullopt;
}

} // namespace norvane
