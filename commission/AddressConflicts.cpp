/*
 * Finds addresses held more than once and puts each conflict into words. Holders are grouped by
 * parsed address, this computer's addresses then mark the groups they match, and only groups with
 * two holders or a local mark are kept. The scan overload feeds its cards through the same path.
 */
#include "AddressConflicts.h"

#include "DisplayText.h"
#include "Ipv4.h"
#include "PhraseLists.h"
#include "Phrases.h"
#include "TextConversion.h"

#include <algorithm>
#include <map>

namespace norvane::commission {

std::vector<AddressConflict> FindAddressConflicts(const std::vector<AddressHolder>& holders,
                                                  const std::vector<LocalInterface>& locals) {
    std::vector<AddressConflict> all;
    std::map<std::uint32_t, std::size_t> index;
    for (const AddressHolder& holder : holders) {
        const auto address = ParseDottedQuad(std::u16string_view(holder.ip));
        if (!address || *address == 0)
            continue;
        // index maps an address to its place in all, which keeps first-seen order where the map
        // alone would sort by number. The text shown is the first holder's.
        const auto [found, added] = index.try_emplace(*address, all.size());
        if (added)
            all.push_back({ToUtf8(holder.ip), {}, false});
        all[found->second].macs.push_back(holder.mac);
    }
    // Local addresses only mark groups that a card has opened, so an address held by this computer
    // alone is no conflict.
    for (const LocalInterface& local : locals)
        if (const auto address = ParseDottedQuad(std::string_view(local.address)))
            if (const auto found = index.find(*address); found != index.end())
                all[found->second].local = true;
    std::vector<AddressConflict> conflicts;
    std::copy_if(all.begin(), all.end(), std::back_inserter(conflicts),
                 [](const AddressConflict& c) { return c.macs.size() > 1 || c.local; });
    return conflicts;
}

std::vector<AddressConflict> FindAddressConflicts(const ScanResult& result) {
    std::vector<AddressHolder> holders;
    for (const ScannedCard& card : result.cards)
        holders.push_back({card.card.mac, card.card.ip});
    return FindAddressConflicts(holders, result.own);
}

// With cards A and B the list is built by Listed, or by Enumerated inside the closing phrase when
// this computer holds the address too.
Phrase ConflictPhrase(const AddressConflict& conflict) {
    std::vector<Phrase> macs;
    for (const std::u16string& mac : conflict.macs)
        macs.push_back(Value(EscapeForDisplay(mac)));
    // "and by this computer" ends the list of cards: each card before it takes a comma.
    Phrase holders =
        conflict.local ? Say(phrases::AND_BY_THIS_COMPUTER, {Enumerated(macs)}) : Listed(macs);
    return Say(phrases::HELD_BY, {Value(conflict.address), std::move(holders)});
}

std::string DescribeConflict(const AddressConflict& conflict) {
    return English(ConflictPhrase(conflict));
}

} // namespace norvane::commission
