/*
 * Rethrows a captured exception so that its type can be matched, because an exception_ptr exposes
 * no message itself.
 */
#include "ExceptionText.h"

namespace norvane {

std::string ExceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return {};
    }
}

} // namespace norvane
