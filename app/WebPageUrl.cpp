/*
 * Adds the scheme only once ParseDottedQuad accepts the text, which stays unchanged.
 */
#include "WebPageUrl.h"

#include "Ipv4.h"

namespace norvane {

std::optional<std::u16string> WebPageUrl(std::u16string_view ip) {
    if (!ParseDottedQuad(ip))
        return std::nullopt;
    return u"http://" + std::u16string(ip);
}

} // namespace norvane
