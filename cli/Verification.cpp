/*
 * Compares the settings sent to a card with those it reports and lists the fields that differ, in
 * table order.
 */
#include "Verification.h"

namespace norvane::cli {
namespace {

struct Compared {
    std::string_view key;
    std::u16string Anybus::*member;
    bool address;
};

constexpr Compared COMPARED[] = {
    {"ip", &Anybus::ip, true},      {"sn", &Anybus::sn, true},  {"gw", &Anybus::gw, true},
    {"dhcp", &Anybus::dhcp, false}, {"hn", &Anybus::hn, false}, {"dns1", &Anybus::dns1, true},
    {"dns2", &Anybus::dns2, true},
};

} // namespace

std::vector<FieldDifference> CompareSettings(const Anybus& sent, const Anybus& reported) {
    const bool dhcp_on = sent.dhcp == u"ON";
    std::vector<FieldDifference> differences;
    for (const Compared& field : COMPARED) {
        const std::u16string& value = sent.*field.member;
        // An address left empty was not asked for, and with DHCP on the server hands out the
        // addresses, so neither is compared. An empty host name is compared: sent empty but
        // reported "a", it is a difference.
        if ((field.address && (value.empty() || dhcp_on)) || value == reported.*field.member)
            continue;
        differences.push_back({field.key, value, reported.*field.member});
    }
    return differences;
}

} // namespace norvane::cli
