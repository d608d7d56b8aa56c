// A burst of datagrams admitted into a small table as a scan admits them. The first byte sets
// the table's size (1 to 16 entries) and whether a callback is given; the rest is split into
// datagrams at each 0xFF byte, which decodes like any other byte above 0x7F.

#include "Admission.h"
#include "ReplyParser.h"
#include "Require.h"
#include "WireEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace norvane::fuzz {
namespace {

constexpr std::uint8_t DATAGRAM_END = 0xFF;

bool SameEntry(const Anybus& a, const Anybus& b) {
    return a.reply == b.reply && a.protocol_version == b.protocol_version &&
           a.fb_type == b.fb_type && a.module_version == b.module_version && a.mac == b.mac &&
           a.ip == b.ip && a.old_ip == b.old_ip && a.sn == b.sn && a.gw == b.gw &&
           a.dhcp == b.dhcp && a.pswd == b.pswd && a.hn == b.hn && a.dns1 == b.dns1 &&
           a.dns2 == b.dns2 && a.new_password == b.new_password &&
           a.change_password == b.change_password;
}

// What admission must give for `text` with n cards admitted, and how many comparisons.
struct Expected {
    Admission admission;
    std::size_t comparisons;
};

Expected ExpectedFor(const std::vector<Anybus>& table, std::size_t n, const std::u16string& text) {
    if (n >= table.size())
        return {Admission::NoRoom, 0};
    Anybus parsed;
    parsed.reply = text;
    if (!ParseReply(parsed))
        return {Admission::Rejected, 0};
    for (std::size_t k = 0; k < n; ++k)
        if (table[k].mac == parsed.mac)
            return {Admission::Duplicate, k + 1};
    return {Admission::New, n};
}

} // namespace
} // namespace norvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvane;
    using namespace norvane::fuzz;
    if (size == 0)
        return 0;
    // Exactly as large as the table, so that a write past its end meets AddressSanitizer.
    std::vector<Anybus> table(1 + data[0] % 16);
    const bool with_callback = (data[0] & 0x80) == 0;

    std::size_t n = 0;
    const std::uint8_t* const end = data + size;
    const std::uint8_t* start = data + 1;
    for (bool last = false; !last;) {
        const std::uint8_t* const stop = std::find(start, end, DATAGRAM_END);
        const std::u16string text = DecodeWire(std::span<const std::uint8_t>(start, stop));
        last = stop == end;
        if (!last)
            start = stop + 1;

        const Expected expected = ExpectedFor(table, n, text);
        const std::vector<Anybus> before = table;
        std::size_t comparisons = 0;
        const Admission admission =
            AdmitReply(table, n, text,
                       with_callback ? [&comparisons] { ++comparisons; } : std::function<void()>{});
        Require(admission == expected.admission, "admission follows the rule");
        Require(!with_callback || comparisons == expected.comparisons,
                "the callback runs once after every comparison");
        for (std::size_t i = 0; i < table.size(); ++i)
            Require(i == n || SameEntry(table[i], before[i]), "only entry n is written");
        if (admission != Admission::NoRoom)
            Require(table[n].reply == text, "entry n holds the reply");
        if (admission == Admission::New)
            ++n;
        Require(n <= table.size(), "the count stays within the table");
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = i + 1; k < n; ++k)
            Require(table[i].mac != table[k].mac, "admitted MACs are pairwise different");
    return 0;
}
