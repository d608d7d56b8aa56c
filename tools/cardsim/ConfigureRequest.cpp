/*
 * Splits a configure command into its named values by walking a cursor once from front to back, so
 * the order of the reads is the order the segments must have.
 */
#include "ConfigureRequest.h"

namespace norvane::cardsim {
namespace {

// Holds a view, so the command's text must outlive the reader. A failed Take changes neither rest_
// nor value.
class SegmentReader {
public:
    explicit SegmentReader(std::u16string_view text) : rest_(text) {}

    bool NextStartsWith(std::u16string_view key) const { return rest_.starts_with(key); }

    // Takes the segment "key value;" from the front.
    bool Take(std::u16string_view key, std::u16string& value) {
        if (!rest_.starts_with(key))
            return false;
        const std::size_t end = rest_.find(u';', key.size());
        if (end == std::u16string_view::npos)
            return false;
        value = rest_.substr(key.size(), end - key.size());
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool AtEnd() const { return rest_.empty(); }

private:
    std::u16string_view rest_;
};

} // namespace

std::optional<ConfigureRequest> ReadConfigureCommand(std::u16string_view command) {
    SegmentReader reader(command);
    ConfigureRequest request;
    if (!reader.Take(u"Configure: ", request.mac) || !reader.Take(u"Password: ", request.password))
        return std::nullopt;
    // Once this key is there, a missing ';' fails the whole command; it does not count as an
    // absent segment.
    if (reader.NextStartsWith(u"New Password = ")) {
        request.new_password.emplace();
        if (!reader.Take(u"New Password = ", *request.new_password))
            return std::nullopt;
    }
    const bool complete =
        reader.Take(u"IP = ", request.ip) && reader.Take(u"SN = ", request.sn) &&
        reader.Take(u"GW = ", request.gw) && reader.Take(u"DHCP = ", request.dhcp) &&
        reader.Take(u"HN = ", request.hn) && reader.Take(u"DNS1 = ", request.dns1) &&
        reader.Take(u"DNS2 = ", request.dns2) && reader.AtEnd();
    if (!complete)
        return std::nullopt;
    return request;
}

} // namespace norvane::cardsim
