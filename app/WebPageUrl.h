#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace norvane {

// The URL of the web page of a card that reported `ip`: "http://" and the address as the card
// wrote it, or nothing unless that text is strict dotted decimal. Anything else could name
// another host ("192.0.2.1@elsewhere.example") or, with a leading zero that a browser reads as
// octal, another address.
std::optional<std::u16string> WebPageUrl(std::u16string_view ip);

} // namespace norvane
