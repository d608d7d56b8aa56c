#pragma once

#include "SendableText.h"

#include <string_view>

// The patterns of the phrases (Phrase) that the commissioning library composes: the words of its
// problems, warnings, refusals and reading errors, in English as norvane-cli prints them. Every
// %N is filled in with a phrase of its own or a plain value.
namespace norvane::commission::phrases {

// A list of two or more: "A, B and C".
inline constexpr std::string_view LIST_NEXT = "%1, %2";
inline constexpr std::string_view LIST_LAST = "%1 and %2";
// Two things joined where either may be long, such as two refusals.
inline constexpr std::string_view SEPARATE = "%1; %2";
// %1: what it concerns (a card's MAC), %2: what is said of it.
inline constexpr std::string_view ABOUT = "%1: %2";
// %1: a card's MAC, %2: what is said of it.
inline constexpr std::string_view ABOUT_CARD = "card %1: %2";
// Counts; %1: the number.
inline constexpr std::string_view ONE_CARD = "%1 card";
inline constexpr std::string_view CARDS = "%1 cards";
inline constexpr std::string_view ONE_FREE_ADDRESS = "%1 free address";
inline constexpr std::string_view FREE_ADDRESSES = "%1 free addresses";
inline constexpr std::string_view ONE_CELL = "%1 cell";
inline constexpr std::string_view CELLS = "%1 cells";

// Address conflicts; %1: the address, %2: the MACs that hold it.
inline constexpr std::string_view HELD_BY = "%1 is held by %2";
// %1: the MACs.
inline constexpr std::string_view AND_BY_THIS_COMPUTER = "%1 and by this computer";

// A plan's checks. %1: the MAC, %2: the line of its first row.
inline constexpr std::string_view PLANNED_AGAIN = "MAC %1 is planned again (first on line %2)";
// %1: the MAC, %2: DID_YOU_MEAN, CARDS_FOUND or nothing.
inline constexpr std::string_view NO_CARD_REPORTED = "no card reported MAC %1%2";
// %1: the MAC that differs only in case or separators.
inline constexpr std::string_view DID_YOU_MEAN = " (MACs are compared exactly: did you mean %1?)";
// %1: the MACs found.
inline constexpr std::string_view CARDS_FOUND = " (cards found: %1)";
// %1: the address, %2: the mask.
inline constexpr std::string_view NETWORK_ADDRESS_OF_MASK =
    "%1 is the network address of its mask %2";
inline constexpr std::string_view BROADCAST_ADDRESS_OF_MASK =
    "%1 is the broadcast address of its mask %2";
// %1: the gateway, %2: the subnet, %3: its mask, %4: the card's address.
inline constexpr std::string_view GATEWAY_OUTSIDE =
    "the gateway %1 lies outside the subnet %2/%3 of %4: the card could not reach it";
// %1: the planned address, %2 and %3: the address and mask the card was heard on.
inline constexpr std::string_view OUTSIDE_HEARD_SUBNET =
    "%1 is outside the subnet of %2/%3, where the card was heard: this computer needs an "
    "address there to reach it";
// %1: a conflict (HELD_BY).
inline constexpr std::string_view ONCE_APPLIED = "once the plan is applied, %1";
inline constexpr std::string_view LEFT_AS_THEY_ARE = "%1, and the plan leaves them as they are";

// Why no plan can name a card by its MAC.
inline constexpr std::string_view IS_EMPTY = "is empty";
// %1: the MAC, %2: why no plan can name it.
inline constexpr std::string_view LEFT_OUT_OF_PLAN =
    "card %1 is left out of the plan: its MAC %2, so no plan can name it";

// Why an address in the range was not handed out.
inline constexpr std::string_view THIS_COMPUTERS = "this computer's";
inline constexpr std::string_view THE_GATEWAY = "the gateway";
inline constexpr std::string_view A_NETWORK_ADDRESS = "a network address";
inline constexpr std::string_view A_BROADCAST_ADDRESS = "a broadcast address";
// %1: the MAC of the card that holds it.
inline constexpr std::string_view HELD_BY_CARD = "held by %1";
// %1 and %2: the range's first and last address, %3: the free addresses, %4: the cards.
inline constexpr std::string_view RANGE_TOO_SMALL = "the range %1-%2 has %3 for %4";
inline constexpr std::string_view RANGE_USED_UP = "the range is used up";

// Host name patterns. %1: where (AT_CHARACTER).
inline constexpr std::string_view STRAY_CLOSING_BRACE =
    "host name pattern: '}' at %1 closes no placeholder";
inline constexpr std::string_view UNKNOWN_PLACEHOLDER =
    "host name pattern: the placeholder at %1 is neither {n} nor {n:0W} (W a width from 1 to 9)";
// %1: the pattern, %2: the name it makes, %3: why a card would not keep it.
inline constexpr std::string_view PATTERN_MAKES = "host name pattern '%1' makes '%2', which %3";

// Sending. %1: why the card's host name cannot be sent.
inline constexpr std::string_view HOST_NAME_NOT_SENDABLE =
    "the card's host name %1, so it cannot be sent back";
// %1: the MAC.
inline constexpr std::string_view NO_PASSWORD_GIVEN =
    "%1 reports a password, and none was given for it";
// %1: this computer's address, %2: the system's reason.
inline constexpr std::string_view COULD_NOT_SEND_FROM = "could not send from %1: %2";

// Where in a plan's text; %1: a column's number or name, or a character's place in its line.
inline constexpr std::string_view AT_COLUMN = "column %1";
inline constexpr std::string_view AT_CHARACTER = "character %1";
inline constexpr std::string_view AT_HEADER = "header";

// Reading a plan file.
inline constexpr std::string_view FILE_TOO_LARGE = "is larger than any plan of cards can be";
inline constexpr std::string_view FILE_UNREADABLE = "cannot be read";
inline constexpr std::string_view FILE_UNOPENABLE = "cannot be opened";
inline constexpr std::string_view FILE_NOT_REGULAR = "is not a regular file";

// Reading a plan.
inline constexpr std::string_view NO_MAC = "no MAC: every row names its card";
// %1: the column as given, %2: the plan's columns, %3: FOREIGN_SEPARATOR or nothing.
inline constexpr std::string_view UNKNOWN_COLUMN = "unknown column '%1' (a plan has %2)%3";
inline constexpr std::string_view FOREIGN_SEPARATOR = "; cells are separated by ','";
inline constexpr std::string_view EMPTY_PLAN = "empty: a plan starts with a header row";
// %1: the column.
inline constexpr std::string_view COLUMN_TWICE = "column '%1' stands twice";
inline constexpr std::string_view NO_MAC_COLUMN = "no mac column: every row names its card";
// %1: the row's cells (ONE_CELL, CELLS), %2: the header's number of cells.
inline constexpr std::string_view CELLS_NOT_HEADER = "%1 where the header has %2";
inline constexpr std::string_view GIVEN_TWICE = "given twice in one object";
// %1: why the value cannot serve.
inline constexpr std::string_view THE_VALUE = "the value %1";
// %1: the value.
inline constexpr std::string_view NEITHER_ON_NOR_OFF = "'%1' is neither on nor off";
inline constexpr std::string_view NOT_AN_ADDRESS = "'%1' is not a dotted-decimal IPv4 address";
inline constexpr std::string_view NOT_A_MASK = "'%1' is not a subnet mask";
inline constexpr std::string_view QUOTE_INSIDE_CELL =
    "a quote inside a cell that does not start with one";
inline constexpr std::string_view QUOTE_NEVER_CLOSED = "a quoted cell is never closed";
// %1: FOREIGN_SEPARATOR or nothing.
inline constexpr std::string_view TEXT_AFTER_QUOTE = "text after a quoted cell's closing quote%1";
inline constexpr std::string_view JSON_NOT_ARRAY =
    "a plan in JSON is an array of objects: '[' is expected";
inline constexpr std::string_view JSON_AFTER_OBJECT = "',' or ']' is expected after an object";
inline constexpr std::string_view JSON_AFTER_ARRAY = "text after the array";
inline constexpr std::string_view JSON_NOT_OBJECT = "an object '{' is expected";
inline constexpr std::string_view JSON_NO_NAME = "a member name in quotes is expected";
inline constexpr std::string_view JSON_AFTER_NAME = "':' is expected after a member name";
// %1: the member's name.
inline constexpr std::string_view JSON_VALUE_KIND = "the value of \"%1\" must be a string or null";
inline constexpr std::string_view JSON_AFTER_MEMBER = "',' or '}' is expected after a member";
inline constexpr std::string_view JSON_STRING_OPEN = "a string is never closed";
inline constexpr std::string_view JSON_CONTROL = "a control character inside a string";
inline constexpr std::string_view JSON_UNKNOWN_ESCAPE = "an unknown escape in a string";
inline constexpr std::string_view JSON_LOW_SURROGATE = "a low surrogate without its high one";
inline constexpr std::string_view JSON_HIGH_SURROGATE = "a high surrogate without its low one";
inline constexpr std::string_view JSON_HEX_DIGITS = "\\u must be followed by four hex digits";

// Every pattern above and those of the reasons a value cannot be sent (SendableText.h), which
// the library's phrases hold: what a window's catalog translates.
inline constexpr std::string_view ALL[] = {
    LIST_NEXT,
    LIST_LAST,
    SEPARATE,
    ABOUT,
    ABOUT_CARD,
    ONE_CARD,
    CARDS,
    ONE_FREE_ADDRESS,
    FREE_ADDRESSES,
    ONE_CELL,
    CELLS,
    HELD_BY,
    AND_BY_THIS_COMPUTER,
    PLANNED_AGAIN,
    NO_CARD_REPORTED,
    DID_YOU_MEAN,
    CARDS_FOUND,
    NETWORK_ADDRESS_OF_MASK,
    BROADCAST_ADDRESS_OF_MASK,
    GATEWAY_OUTSIDE,
    OUTSIDE_HEARD_SUBNET,
    ONCE_APPLIED,
    LEFT_AS_THEY_ARE,
    IS_EMPTY,
    LEFT_OUT_OF_PLAN,
    THIS_COMPUTERS,
    THE_GATEWAY,
    A_NETWORK_ADDRESS,
    A_BROADCAST_ADDRESS,
    HELD_BY_CARD,
    RANGE_TOO_SMALL,
    RANGE_USED_UP,
    STRAY_CLOSING_BRACE,
    UNKNOWN_PLACEHOLDER,
    PATTERN_MAKES,
    HOST_NAME_NOT_SENDABLE,
    NO_PASSWORD_GIVEN,
    COULD_NOT_SEND_FROM,
    AT_COLUMN,
    AT_CHARACTER,
    AT_HEADER,
    FILE_TOO_LARGE,
    FILE_UNREADABLE,
    FILE_UNOPENABLE,
    FILE_NOT_REGULAR,
    NO_MAC,
    UNKNOWN_COLUMN,
    FOREIGN_SEPARATOR,
    EMPTY_PLAN,
    COLUMN_TWICE,
    NO_MAC_COLUMN,
    CELLS_NOT_HEADER,
    GIVEN_TWICE,
    THE_VALUE,
    NEITHER_ON_NOR_OFF,
    NOT_AN_ADDRESS,
    NOT_A_MASK,
    QUOTE_INSIDE_CELL,
    QUOTE_NEVER_CLOSED,
    TEXT_AFTER_QUOTE,
    JSON_NOT_ARRAY,
    JSON_AFTER_OBJECT,
    JSON_AFTER_ARRAY,
    JSON_NOT_OBJECT,
    JSON_NO_NAME,
    JSON_AFTER_NAME,
    JSON_VALUE_KIND,
    JSON_AFTER_MEMBER,
    JSON_STRING_OPEN,
    JSON_CONTROL,
    JSON_UNKNOWN_ESCAPE,
    JSON_LOW_SURROGATE,
    JSON_HIGH_SURROGATE,
    JSON_HEX_DIGITS,
    sendable_words::FIELD_SEPARATOR,
    sendable_words::NON_ASCII,
    sendable_words::CONTROL,
    sendable_words::SPACE_AT_END,
    sendable_words::TOO_LONG,
};

} // namespace norvane::commission::phrases
