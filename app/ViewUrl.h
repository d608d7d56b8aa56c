#pragma once

#include <optional>
#include <string>

namespace norvane {

// At most this many UTF-16 code units go to the desktop shell.
inline constexpr std::size_t MAX_URL_LENGTH = 255;

// The page "View" opens for a card with this IP text: "http://" and the text, cut to
// MAX_URL_LENGTH. Nothing when the text gives no page to open; the window then shows the
// "Browser Error" box as for a failed open.
std::optional<std::u16string> ViewUrl(const std::u16string& ip);

} // namespace norvane
