/*
 * Checks the logic behind a four-part address entry without any widgets. AddressFields keeps four
 * stored numbers and writes to the boxes through an interface, which FakeBoxes implements here; a
 * test types by setting a box directly. Stored numbers and boxes may differ for a while: blanking
 * empties the boxes but keeps the numbers, and reading IPAddress takes over what was typed.
 * IntegerFromText, the parser for a single part, is tested by itself at the end.
 */
#include "AddressFields.h"

#include "IntegerText.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace norvane {
namespace {

// Four boxes as the native entries hold them: empty or a number.
class FakeBoxes : public AddressBoxes {
public:
    void SetAddress(const std::array<int, COUNT>& values) override {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = values[i];
    }
    // An empty box counts as 0, so boxes holding 192, 168 and two blanks read as 192.168.0.0.
    std::array<int, COUNT> Address() const override {
        std::array<int, COUNT> values{};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            values[i] = boxes[i].value_or(0);
        return values;
    }
    void Clear() override { boxes = {}; }
    // One filled box is enough to make the entry not blank. Address cannot tell, since it gives
    // four zeroes both for an empty entry and for 0.0.0.0.
    bool IsBlank() const override {
        for (const std::optional<int>& box : boxes) {
            if (box)
                return false;
        }
        return true;
    }
    // Only records the call. Nothing is cut to the range here, so the tests can see what was
    // passed on but not its effect on typing.
    void SetRange(int box, int lower, int upper) override { ranges.push_back({box, lower, upper}); }

    std::array<std::optional<int>, COUNT> boxes;
    std::vector<std::array<int, 3>> ranges;
};

class AddressFieldsTest : public ::testing::Test {
protected:
    // Reads the stored numbers one by one, without going through IPAddress and its taking over of
    // the boxes.
    std::array<int, 4> Stored() const {
        return {fields.Field(0), fields.Field(1), fields.Field(2), fields.Field(3)};
    }

    // Declared before fields, which is constructed with it and must find it alive.
    FakeBoxes boxes;
    AddressFields fields{boxes};
};

TEST_F(AddressFieldsTest, NewEntryIsBlankWithZeroes) {
    EXPECT_TRUE(fields.IsBlank());
    EXPECT_EQ(fields.IPAddress(), u"");
    EXPECT_EQ(Stored(), (std::array<int, 4>{0, 0, 0, 0}));
}

struct TextCase {
    const char* name;
    std::u16string_view before; // written first, empty for a new entry
    std::u16string_view text;
    std::u16string_view reads;
    // The numbers held afterwards, including parts that were stored before a later part failed.
    std::array<int, 4> stored;
};

class AddressTextTest : public AddressFieldsTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(AddressTextTest, WritesAndReadsBack) {
    const TextCase& row = GetParam();
    if (!row.before.empty())
        fields.SetIPAddress(row.before);
    fields.SetIPAddress(row.text);
    EXPECT_EQ(fields.IPAddress(), row.reads);
    // Blank and the empty text must agree: no entry may read as empty while it shows something.
    EXPECT_EQ(fields.IsBlank(), row.reads.empty());
    EXPECT_EQ(Stored(), row.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressTextTest,
    ::testing::Values(
        TextCase{"address_reads_back", u"", u"10.1.2.3", u"10.1.2.3", {10, 1, 2, 3}},
        TextCase{"leading_zeros_dropped", u"", u"010.001.002.003", u"10.1.2.3", {10, 1, 2, 3}},
        TextCase{"not_an_address_blanks_and_keeps_values", u"10.1.2.3", u"N/A", u"", {10, 1, 2, 3}},
        TextCase{"empty_text_blanks", u"10.1.2.3", u"", u"", {10, 1, 2, 3}},
        TextCase{"three_parts_keep_the_fourth", u"9.9.9.9", u"1.2.3", u"1.2.3.9", {1, 2, 3, 9}},
        TextCase{"fifth_part_ignored", u"", u"1.2.3.4.5", u"1.2.3.4", {1, 2, 3, 4}},
        TextCase{"bad_part_blanks_after_earlier_parts", u"9.9.9.9", u"1.2.a.4", u"", {1, 2, 9, 9}},
        TextCase{"hexadecimal_parts", u"", u"$C0.0xA8.x0.+1", u"192.168.0.1", {192, 168, 0, 1}},
        TextCase{"blank_after_a_number_fails", u"9.9.9.9", u"1 .2.3.4", u"", {9, 9, 9, 9}},
        TextCase{"range_error_blanks_with_255", u"", u"300.1.1.1", u"", {255, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressFieldsTest, RangeErrorWithoutHandlerThrowsThePlatformMessage) {
    fields.SetIPAddress(u"1.2.3.4");
    try {
        fields.SetField(2, 256);
        FAIL() << "no range error";
    } catch (const std::range_error& error) {
        // The value and the limits are printed in hexadecimal, so 256 appears as $100.
        EXPECT_STREQ(error.what(), "$100 liegt nicht im gültigen Bereich zwischen $0..$FF");
    }
    // The field holds 255 even though the call threw.
    EXPECT_EQ(fields.Field(2), 255);
    // The boxes are left as they were.
    EXPECT_EQ(boxes.Address(), (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(AddressFieldsTest, RangeErrorHandlerGetsTheValueAndFieldAndTheValueIsStored) {
    std::vector<std::array<int, 4>> calls;
    fields.OnRangeError = [&](AddressRange& range, int value, int field) {
        calls.push_back({range.LowerLimit(), range.UpperLimit(), value, field});
        range.setUpperLimit(7); // a copy: the field's range stays
        return true;
    };
    fields.SetIPAddress(u"300.1.1.1");
    // The field is counted from 1 for the handler, while Field and Range count from 0. The other
    // three parts are in range and cause no call.
    EXPECT_EQ(calls, (std::vector<std::array<int, 4>>{{0, 255, 300, 1}}));
    EXPECT_EQ(fields.Field(0), 300);
    EXPECT_EQ(fields.Range(0).UpperLimit(), 255);
    EXPECT_FALSE(fields.IsBlank());
}

TEST_F(AddressFieldsTest, AssignedRangeConfinesOneBoxAndChecksOneField) {
    fields.AssignRange(3, AddressRange{10, 20});
    // Assigning a range also hands its limits to the matching box, and to that box alone.
    EXPECT_EQ(boxes.ranges, (std::vector<std::array<int, 3>>{{3, 10, 20}}));
    EXPECT_EQ(fields.Range(2).LowerLimit(), 0);
    // Assigning a field's own range back to it must not set the box again, hence still one
    // recorded call.
    fields.AssignRange(3, fields.Range(3));
    EXPECT_EQ(boxes.ranges.size(), 1u);
    try {
        fields.SetField(3, 5);
        FAIL() << "no range error";
    } catch (const std::range_error& error) {
        // 5 is below the lower limit of 10. In hexadecimal the limits 10 and 20 are $A and $14.
        EXPECT_STREQ(error.what(), "$5 liegt nicht im gültigen Bereich zwischen $A..$14");
    }
}

TEST_F(AddressFieldsTest, SameValueShowsTheStoredValuesOnlyWhenBlank) {
    fields.SetIPAddress(u"10.1.2.3");
    fields.SetIsBlank(true);
    EXPECT_TRUE(fields.IsBlank());
    // Writing false does not bring the numbers back. Only storing a field does, as the next step
    // shows, and it fills all four boxes even though the value is unchanged.
    fields.SetIsBlank(false);
    EXPECT_TRUE(fields.IsBlank());
    fields.SetField(1, 1);
    EXPECT_EQ(fields.IPAddress(), u"10.1.2.3");
    // On an entry that is not blank, storing the same value must leave the boxes alone, or the 99
    // would be overwritten by the stored 10.
    boxes.boxes[0] = 99; // typed, not yet reported
    fields.SetField(1, 1);
    EXPECT_EQ(boxes.boxes[0], 99);
}

TEST_F(AddressFieldsTest, TypingIsTakenOverByReportAndOnReading) {
    fields.SetIPAddress(u"10.1.2.3");
    boxes.boxes[2] = std::nullopt;
    boxes.boxes[3] = std::nullopt;
    // The two emptied boxes no longer match the stored 2 and 3. Reading the address stores them as
    // 0, after which nothing is left to take over.
    EXPECT_TRUE(fields.Modified());
    EXPECT_EQ(fields.IPAddress(), u"10.1.0.0");
    EXPECT_FALSE(fields.Modified());

    boxes.boxes[0] = 172;
    // This is how an entry reports a finished box; the number is stored without the address being
    // read.
    fields.FieldChanged(0, 172);
    EXPECT_EQ(fields.Field(0), 172);
    // A blank entry in which two boxes were typed reads with the others as 0.
    fields.SetIsBlank(true);
    boxes.boxes[0] = 192;
    boxes.boxes[1] = 168;
    EXPECT_EQ(fields.IPAddress(), u"192.168.0.0");
}

TEST(IntegerFromTextTest, ReadsDecimalAndHexadecimalParts) {
    // Blanks may lead but not follow, and a prefix needs at least one digit after it. Numbers that
    // do not fit an int give no value instead of wrapping around. The smallest int is written as a
    // subtraction because 2147483648 is itself too large for an int literal.
    const std::vector<std::pair<std::u16string_view, std::optional<int>>> cases = {
        {u"0", 0},
        {u"  42", 42},
        {u"-7", -7},
        {u"+7", 7},
        {u"$ff", 255},
        {u"0X1f", 31},
        {u"x10", 16},
        {u"", std::nullopt},
        {u" ", std::nullopt},
        {u"12 ", std::nullopt},
        {u"1e", std::nullopt},
        {u"0x", std::nullopt},
        {u"2147483647", 2147483647},
        {u"2147483648", std::nullopt},
        {u"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        EXPECT_EQ(IntegerFromText(text), value);
    }
}

} // namespace
} // namespace norvane
