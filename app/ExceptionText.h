#pragma once

#include <exception>
#include <string>

namespace norvane {

// What the error box says for an exception: a std::exception's message (UTF-8), and the empty
// text for anything else that was thrown.
std::string ExceptionText(std::exception_ptr error);

} // namespace norvane
