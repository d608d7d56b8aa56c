#pragma once

#include <string>

namespace norvane {

// Windows' text for one of its error codes, in the user's language and in UTF-8, without its
// closing full stop and line end; "error CODE" when the system has none.
std::string WindowsErrorText(int code);

} // namespace norvane
