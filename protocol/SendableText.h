#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// Why a value given for the configure command cannot go into it as it stands, or nothing
// when it can. A ';' would end the value's segment early and turn the rest into a segment of
// its own; a character outside 7-bit ASCII would reach the card as '?'; a control character
// could never be read back from the card's reply.
std::optional<std::string> WhyNotSendable(std::string_view value);

// WhyNotSendable, and also no space at either end: a card's reply drops those, so the value
// could never be read back as given.
std::optional<std::string> WhyNotSendableTrimmed(std::string_view value);

} // namespace norvane
