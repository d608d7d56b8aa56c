#pragma once

#include "ApplyResult.h"
#include "Phrase.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The "Commission Cards" window's own words: results, conflicts, status lines and refusals, in
// English, translated where the window shows them. What the library puts into them (a plan
// check's problem, a reading error, a refused card's reason) comes as the library's phrases,
// translated in a context of their own (LibraryWords).
namespace norvane::commission_text {

// A card's result; the ApplyResult ones are ResultName's words.
inline constexpr std::u16string_view WOULD_CHANGE = u"would change";
inline constexpr std::u16string_view UNCHANGED = u"unchanged";
inline constexpr std::u16string_view APPLIED = u"applied";
inline constexpr std::u16string_view PASSWORD_SENT = u"password sent";
inline constexpr std::u16string_view NOT_SENT = u"not sent";
inline constexpr std::u16string_view STILL_DIFFERENT = u"still different";
inline constexpr std::u16string_view GONE = u"gone";
inline constexpr std::u16string_view UNCHECKED = u"unchecked";
inline constexpr std::u16string_view NOT_HEARD_YET = u"not heard yet";
// %1: why this computer could not send the command.
inline constexpr std::u16string_view NOT_SENT_BECAUSE = u"not sent: %1";
// %1: the setting's key, %2: the value sent, %3: the value the card reported.
inline constexpr std::u16string_view DIFFERENCE = u"%1 sent %2, reported %3";
inline constexpr std::u16string_view SENT = u"sent";
inline constexpr std::u16string_view ORDER_UNCERTAIN =
    u"answered with another new card: the order may not be the power-on order";
inline constexpr std::u16string_view PERHAPS_SENT = u"perhaps sent, not checked";
inline constexpr std::u16string_view SENT_UNCHECKED = u"sent, not checked";
// %1: what a result is said with, %2: why the wait failed.
inline constexpr std::u16string_view BECAUSE = u"%1: %2";
// %1: the library's reason.
inline constexpr std::u16string_view NOT_ASSIGNED = u"not assigned: %1";

// What a watch said of a row's card.
inline constexpr std::u16string_view SEEN_NEW = u"new";
inline constexpr std::u16string_view SEEN_GONE = u"gone";
inline constexpr std::u16string_view SEEN_BACK = u"back";

// A row's conflicts and warnings; %1: the problems, each in the library's words.
inline constexpr std::u16string_view CONFLICT = u"conflict: %1";
inline constexpr std::u16string_view WARNING = u"warning: %1";
// %1: why the MAC cannot stand in a plan.
inline constexpr std::u16string_view UNNAMEABLE_MAC =
    u"MAC: %1, so no plan can name this card: untick it";

// The strip's refusals.
inline constexpr std::u16string_view TICK_TO_FILL = u"Tick the cards to fill first.";
inline constexpr std::u16string_view FIRST_ADDRESS = u"First address";
inline constexpr std::u16string_view HOST_NAMES = u"Host names";
inline constexpr std::u16string_view NO_FIRST_ADDRESS =
    u"First address: type the address the first ticked card gets.";
// %1: the step as typed.
inline constexpr std::u16string_view STEP_NOT_NUMBER = u"Step: '%1' is not a whole number from 1";
// %1: each address skipped and why.
inline constexpr std::u16string_view SKIPPED = u"Skipped: %1";

// Apply.
// %1: the card's MAC.
inline constexpr std::u16string_view NEEDS_PASSWORD = u"%1 has a password: type it in \"Password\"";
inline constexpr std::u16string_view NOTHING_WAS_SENT = u"Nothing was sent.";
// %1: how many commands.
inline constexpr std::u16string_view SENT_COMMANDS =
    u"Sent %1 commands; waiting for the cards to answer";
// %1: the MACs not heard yet.
inline constexpr std::u16string_view WAITING_FOR = u"Waiting for %1";

// Open Plan and Save Plan.
// %1: what is wrong with the plan.
inline constexpr std::u16string_view PLAN_UNREADABLE =
    u"The plan cannot be read: %1. Nothing was changed.";
// %1: the line's number, %2: where in it, %3: what is wrong.
inline constexpr std::u16string_view AT_LINE = u"line %1, %2: %3";
// %1: why the file cannot be read.
inline constexpr std::u16string_view THE_FILE = u"the file %1";
inline constexpr std::u16string_view NAMES_NO_CARD = u"it names no card";
// %1: the MACs the plan names that the scan did not hear.
inline constexpr std::u16string_view NOT_HEARD = u"Not heard by the scan: %1";
inline constexpr std::u16string_view MEND_FIRST =
    u"Mend the values shown on their rows first: the plan would not read back.";
inline constexpr std::u16string_view TICK_TO_PLAN = u"Tick the cards to plan first.";
inline constexpr std::u16string_view PLAN_NOT_WRITTEN = u"The plan could not be written.";
inline constexpr std::u16string_view SAVED_BUT_REFUSED =
    u"The plan was saved, but norvane-cli apply refuses it until the conflicts shown in this "
    u"window are mended.";
inline constexpr std::u16string_view RESULTS_NOT_WRITTEN = u"The results could not be written.";

// Watch.
inline constexpr std::u16string_view ASSIGN_NOT_DHCP =
    u"Assign as they appear hands out addresses: untick DHCP.";
inline constexpr std::u16string_view ASSIGN_NOT_DNS =
    u"Assign as they appear hands out an address, mask, gateway and host name, not DNS: clear "
    u"DNS 1 and DNS 2.";
inline constexpr std::u16string_view ASSIGN_NOT_PASSWORD =
    u"Assign as they appear sends no new password: untick Change password.";
// %1: the counts.
inline constexpr std::u16string_view WATCHING = u"Watching: %1";
inline constexpr std::u16string_view WATCHED = u"Watched: %1";
// %1: a count.
inline constexpr std::u16string_view ONE_CARD = u"%1 card";
inline constexpr std::u16string_view CARDS = u"%1 cards";
inline constexpr std::u16string_view COUNT_NEW = u"%1 new";
inline constexpr std::u16string_view COUNT_ASSIGNED = u"%1 assigned";
inline constexpr std::u16string_view COUNT_AWAITED = u"%1 awaited";
inline constexpr std::u16string_view COUNT_GONE = u"%1 gone";
inline constexpr std::u16string_view COUNT_FAILED = u"%1 failed";
// %1: the local addresses a watch no longer scans.
inline constexpr std::u16string_view NOT_SCANNED_NOW = u"not scanned now: %1";

} // namespace norvane::commission_text

namespace norvane {

// `english`, one of commission_text's, in the chosen language.
std::u16string_view CommissionText(std::u16string_view english);

// The result's name (commission::ResultName) in the chosen language.
std::u16string_view ResultWords(commission::ApplyResult result);

// `pattern` translated and filled in (FillIn).
std::u16string CommissionLine(std::u16string_view pattern,
                              std::initializer_list<std::u16string_view> arguments);

// "%1 card" or "%1 cards" as `count` says, translated and filled in.
std::u16string CardCount(std::size_t count);

// Every text of commission_text, as the catalogs hold them.
std::span<const std::u16string_view> CommissionTexts();

// The library's phrase in the chosen language: its pattern and each phrase among its arguments
// translated, the plain values (addresses, MACs, numbers, what was typed) as they are.
std::u16string LibraryWords(const Phrase& phrase);

// Every pattern of the library's phrases (commission::phrases::ALL), as the catalogs hold them.
std::span<const std::u16string_view> LibraryPatterns();

} // namespace norvane
