#include "ScanReport.h"

#include "AddressConflicts.h"
#include "CardLookup.h"
#include "CollectionDeadline.h"
#include "ConcurrentScan.h"
#include "DisplayText.h"
#include "FirewallAdvice.h"
#include "Ipv4.h"
#include "TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace norvane::cli {
namespace {

std::string AddressList(const commission::ScanResult& result) {
    std::string list;
    for (const LocalInterface& local : result.locals)
        list += (list.empty() ? "" : ", ") + local.address;
    return list;
}

// The first bytes kept of a datagram of `length` bytes, in hex and as text between bars.
std::string FirstBytes(const Bytes& first, std::size_t length) {
    std::string hex;
    for (std::size_t i = 0; i < first.size(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02x", first[i]);
        hex += (i ? " " : "") + std::string(pair);
    }
    const std::string text = EscapeForDisplay(std::span(first), "|\\");
    return hex + (length > first.size() ? " ..." : "") + "  |" + text + "|";
}

// NotAReply leaves the switch for the final return, which also serves as the answer for any value
// not listed.
const char* ReasonText(commission::RejectReason reason) {
    switch (reason) {
    case commission::RejectReason::Oversized:
        return "longer than 8192 bytes";
    case commission::RejectReason::Empty:
        return "empty";
    case commission::RejectReason::NotAReply:
        break;
    }
    return "not a card's reply";
}

void ReportRejection(std::ostream& err, const commission::ScanResult& result,
                     const commission::Rejection& rejection) {
    err << "rejected (" << ReasonText(rejection.reason) << ") from " << rejection.peer_address
        << ':' << rejection.peer_port << " on " << result.locals[rejection.local_index].address;
    if (rejection.length > 0)
        err << ", " << commission::Counted(rejection.length, "byte", "bytes") << ": "
            << FirstBytes(rejection.first_bytes, rejection.length);
    err << '\n';
}

// A collection cut short: a host kept it open or flooded it, and a card may be missing.
void ReportOverrun(std::ostream& err, const commission::ScanResult& result,
                   const commission::CollectionOverrun& overrun, int timeout_ms) {
    err << "norvane-cli: " << result.locals[overrun.local_index].address;
    if (overrun.time_limit)
        err << " still received datagrams " << timeout_ms * COLLECTION_LIMIT_SILENCES / 1000.0
            << " s after its request and stopped collecting there";
    if (overrun.time_limit && overrun.not_kept > 0)
        err << ';';
    if (overrun.not_kept > 0)
        err << " received " << commission::Counted(overrun.not_kept, "datagram", "datagrams")
            << " past the " << (commission::SCAN_KEPT_BYTES >> 20)
            << " MiB a scan keeps of its datagrams, not kept";
    err << ": a card may be missing (does a host there send without end?)\n";
}

// Only a definite Outside counts; with any other answer from CheckSubnet the card goes
// unmentioned.
bool IsOutsideSubnet(const commission::ScanResult& result, const commission::ScannedCard& card) {
    const LocalInterface& local = result.locals[card.local_index];
    return CheckSubnet(card.card.ip, local.address, local.netmask) == SubnetMatch::Outside;
}

// A card already reported outside in `before` with the same IP is not reported again.
void ReportOutsideSubnet(std::ostream& err, const commission::ScanResult& result,
                         const commission::ScanResult* before) {
    static const commission::ScanResult none;
    const commission::CardLookup earlier_cards(before ? *before : none);
    for (const commission::ScannedCard& card : result.cards) {
        if (!IsOutsideSubnet(result, card))
            continue;
        if (const commission::ScannedCard* earlier = earlier_cards.Find(card.card.mac))
            if (earlier->card.ip == card.card.ip && IsOutsideSubnet(*before, *earlier))
                continue;
        const LocalInterface& local = result.locals[card.local_index];
        err << "card " << EscapeForDisplay(card.card.mac) << " has IP "
            << EscapeForDisplay(card.card.ip) << ", outside the subnet of " << local.address << '/'
            << local.netmask
            << ": only broadcasts reach it (configure --ip and --mask can move it)\n";
    }
}

void AdviseNothingFound(std::ostream& err, const commission::ScanResult& result, int timeout_ms) {
    if (result.locals.empty()) {
        err << "No card can be found: this computer has no IPv4 address on a running network "
               "that takes broadcasts, so nothing was sent.\n";
        return;
    }
    err << "No card answered on " << AddressList(result) << " (each waited " << timeout_ms
        << " ms after its last datagram).\nCheck:\n"
           "  - cable and link: is the interface towards the cards up?\n"
        << FirewallAdvice()
        << "  - the cards' port: they listen on UDP port 3250, and broadcasts do not\n"
           "    cross routers\n"
           "  - power: have the cards finished starting?\n";
}

} // namespace

// Failures and overruns are printed regardless of verbose, since cards may be missing because of
// them. Rejected datagrams are listed only when verbose.
void ReportScanProblems(std::ostream& err, const commission::ScanResult& result, int timeout_ms,
                        bool verbose) {
    for (const commission::AddressFailure& failure : result.failures)
        err << "norvane-cli: could not scan from " << result.locals[failure.local_index].address
            << ": " << failure.message << '\n';
    for (const commission::CollectionOverrun& overrun : result.overruns)
        ReportOverrun(err, result, overrun, timeout_ms);
    if (verbose)
        for (const commission::Rejection& rejection : result.rejected)
            ReportRejection(err, result, rejection);
}

void ReportScan(std::ostream& err, const commission::ScanResult& result,
                std::chrono::milliseconds elapsed, int timeout_ms, bool verbose,
                const commission::ScanResult* before) {
    ReportScanProblems(err, result, timeout_ms, verbose);
    ReportOutsideSubnet(err, result, before);
    for (const commission::AddressConflict& conflict : commission::FindAddressConflicts(result))
        err << "address conflict: " << commission::DescribeConflict(conflict) << '\n';

    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(elapsed.count()) / 1000.0);
    err << "Scanned " << commission::Counted(result.locals.size(), "address", "addresses") << " in "
        << seconds << " s: " << commission::Counted(result.datagrams, "datagram", "datagrams")
        << ", " << commission::Counted(result.cards.size(), "card", "cards") << ", "
        << commission::Counted(result.duplicates, "duplicate", "duplicates") << ", "
        << result.rejected.size() << " rejected"
        << (verbose || result.rejected.empty() ? "" : " (--verbose shows them)") << '\n';
    // A check that finds none of the cards just heard is about those cards, not the network.
    if (result.cards.empty() && (before == nullptr || before->cards.empty()))
        AdviseNothingFound(err, result, timeout_ms);
}

} // namespace norvane::cli
