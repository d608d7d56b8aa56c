/*
 * Compares two states of a card field by field along REPLY_FIELDS, so a field listed there with
 * its setting flag takes part without further code here.
 */
#include "Verification.h"

#include "ReplyFields.h"

namespace norvane::commission {

std::vector<FieldDifference> CompareSettings(const Anybus& sent, const Anybus& reported) {
    const bool dhcp_on = sent.dhcp == u"ON";
    std::vector<FieldDifference> differences;
    for (const ReplyField& field : REPLY_FIELDS) {
        if (!field.setting)
            continue;
        const std::u16string& value = sent.*field.member;
        if ((field.address && (value.empty() || dhcp_on)) || value == reported.*field.member)
            continue;
        differences.push_back({field.key, value, reported.*field.member});
    }
    return differences;
}

bool ChangesOnlyPassword(const Anybus& sent, const Anybus& before) {
    // The list is also empty when just skipped fields differ, such as an address sent empty.
    return sent.change_password && CompareSettings(sent, before).empty();
}

} // namespace norvane::commission
