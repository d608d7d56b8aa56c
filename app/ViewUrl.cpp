/*
 * Cuts after adding the scheme, leaving 248 units for the text.
 */
#include "ViewUrl.h"

namespace norvane {

std::optional<std::u16string> ViewUrl(const std::u16string& ip) {
    return (u"http://" + ip).substr(0, MAX_URL_LENGTH);
}

} // namespace norvane
