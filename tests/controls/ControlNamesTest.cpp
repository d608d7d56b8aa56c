/*
 * Checks how the controls get the names a screen reader speaks: a caption is stripped of its
 * access key mark, a unit is added to a name, and numbered patterns are filled with values. Most
 * tests walk a table of NameCase rows. The last one installs a translator, which is state shared
 * by the whole process, and removes it again at the end.
 */
#include "ControlNames.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using norvane::ADDRESS_PART_PATTERN;
using norvane::AddressPartName;
using norvane::CaptionName;
using norvane::ControlText;
using norvane::FillPattern;
using norvane::SetControlTextTranslator;
using norvane::SPIN_UNIT_PATTERN;
using norvane::SPIN_UP_NAME;
using norvane::SpinEditName;
using norvane::WithoutAccessKeys;

// The caption tests leave `unit` empty; only the spin edit test reads it. `proves` is shown when a
// row fails.
struct NameCase {
    const char* proves;
    std::u16string given;
    std::u16string unit;
    std::u16string name;
};

TEST(ControlNames, ACaptionNamesWithoutItsAccessKeyAndColon) {
    // The colon goes only at the end, once the blank after it is gone: "IP Address: " becomes "IP
    // Address", while "a:b" stays.
    const NameCase cases[] = {
        {"a label's colon and trailing blank go", u"IP Address: ", u"", u"IP Address"},
        {"an access key mark goes", u"F&irst address", u"", u"First address"},
        {"a doubled mark is one ampersand", u"Save && close", u"", u"Save & close"},
        {"a mark at the end stays", u"Tom &", u"", u"Tom &"},
        {"a colon inside stays", u"a:b", u"", u"a:b"},
        {"an ellipsis stays", u"&Open Plan\u2026", u"", u"Open Plan\u2026"},
        {"nothing stays nothing", u"", u"", u""},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(CaptionName(row.given), row.name);
    }
}

// As the system draws a caption: the marks gone, everything else kept (a label's colon and
// blanks, a Chinese caption's parentheses round its key).
TEST(ControlNames, ACaptionIsDrawnWithoutItsAccessKeyMarks) {
    const NameCase cases[] = {
        {"a mark goes", u"F&irst address", u"", u"First address"},
        {"a doubled mark is one ampersand", u"Save && close", u"", u"Save & close"},
        {"a mark at the end stays", u"Tom &", u"", u"Tom &"},
        {"a colon and a blank stay", u"IP Address: ", u"", u"IP Address: "},
        {"the key in parentheses stays", u"\u8c03\u8bd5(&C)\u2026", u"", u"\u8c03\u8bd5(C)\u2026"},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(WithoutAccessKeys(row.given), row.name);
    }
}

TEST(ControlNames, ASpinEditNamesItsUnit) {
    // A unit of nothing but blanks counts as none, and the blank before a unit such as " V" is
    // left out of the name.
    const NameCase cases[] = {
        {"name and unit", u"Voltage", u" V", u"Voltage, in V"},
        {"a unit alone", u"", u"mA", u"in mA"},
        {"no unit: the name alone", u"Voltage", u"  ", u"Voltage"},
        {"neither", u"", u"", u""},
    };
    for (const NameCase& row : cases) {
        SCOPED_TRACE(row.proves);
        EXPECT_EQ(SpinEditName(row.given, row.unit), row.name);
    }
}

TEST(ControlNames, PatternsAreFilledOnceAndAnAddressPartSaysWhereItIs) {
    EXPECT_EQ(AddressPartName(u"IP Address", 2, 4), u"IP Address, part 2 of 4");
    // The value for %1 is itself "%2". Filling marker after marker over the whole text could turn
    // it into "b then b".
    EXPECT_EQ(FillPattern(u"%2 then %1", {u"%2", u"b"}), u"b then %2")
        << "a value holding a marker is not filled again";
    EXPECT_EQ(FillPattern(u"%3 and 100%", {u"a"}), u"%3 and 100%")
        << "a marker without a value stays";
}

// The language layer's translator gives each pattern, which is then filled with the values; with
// none the English stays.
TEST(ControlNames, NamesAreMadeFromTheTranslatedPatterns) {
    // The returned views point to literals or to the given text, so they stay valid after the
    // call. A text without a translation has to come back as it was given.
    SetControlTextTranslator([](std::u16string_view english) -> std::u16string_view {
        if (english == ADDRESS_PART_PATTERN)
            return u"%1 (%2/%3)";
        if (english == SPIN_UNIT_PATTERN)
            return u"%2: %1";
        if (english == SPIN_UP_NAME)
            return u"Auf";
        return english;
    });
    EXPECT_EQ(AddressPartName(u"IP-Adresse", 2, 4), u"IP-Adresse (2/4)");
    // A translation may reorder the values: %1 is the name and %2 the unit, so the unit comes
    // first here.
    EXPECT_EQ(SpinEditName(u"Spannung", u" V"), u"V: Spannung");
    // Without a name another pattern is used, which this translator does not know, so the English
    // stays.
    EXPECT_EQ(SpinEditName(u"", u"V"), u"in V");
    EXPECT_EQ(ControlText(SPIN_UP_NAME), u"Auf");
    // The translator would otherwise stay in place for every later test in the same process.
    SetControlTextTranslator(nullptr);
    EXPECT_EQ(AddressPartName(u"IP Address", 2, 4), u"IP Address, part 2 of 4");
    EXPECT_EQ(ControlText(SPIN_UP_NAME), u"Up");
}

} // namespace
