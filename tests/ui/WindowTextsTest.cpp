/*
 * Checks the texts, grid layout and progress steps that the windows take from shared headers. Most
 * tests compare constants directly. The help text is written through a HelpTextSink instead, so a
 * recording sink captures the calls and the test compares their whole sequence.
 */
#include "WindowTexts.h"

#include "GridColumns.h"
#include "HelpText.h"
#include "ProgressAnimation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace norvane {
namespace {

TEST(WindowTextsTest, CaptionCarriesTheProgramVersion) {
    EXPECT_EQ(MainCaption(), u"Norvane version 1.1.1");
}

TEST(WindowTextsTest, GridColumnsInTheOrderOfTheirFields) {
    const std::vector<std::pair<std::u16string_view, int>> expected = {
        {u"IP", 92},      {u"SN", 92},   {u"GW", 92},   {u"DHCP", 69},
        {u"Version", 92}, {u"Type", 72}, {u"MAC", 137},
    };
    // Stops the test on a different count, because the loop indexes GRID_COLUMNS by the expected
    // size.
    ASSERT_EQ(GRID_COLUMNS.size(), expected.size());
    for (std::size_t column = 0; column < expected.size(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(GRID_COLUMNS[column].header, expected[column].first);
        EXPECT_EQ(GRID_COLUMNS[column].width, expected[column].second);
    }
    // Fields and headers are matched by index alone, so the first and last are pinned: column 0
    // "IP" reads ip, column 6 "MAC" reads mac.
    EXPECT_EQ(GRID_FIELDS[0], &Anybus::ip);
    EXPECT_EQ(GRID_FIELDS[6], &Anybus::mac);
}

TEST(WindowTextsTest, BrowserErrorIsThreeLinesJoinedByLineFeeds) {
    EXPECT_EQ(BROWSER_ERROR_CAPTION, u"Browser Error");
    EXPECT_EQ(BROWSER_ERROR_TEXT.find(u'\r'), std::u16string_view::npos);
    EXPECT_TRUE(BROWSER_ERROR_TEXT.starts_with(u"A system error occured.  The system may be "
                                               u"busy.\nTry openning the web page again"));
    EXPECT_TRUE(BROWSER_ERROR_TEXT.ends_with(u"\nverify that the IP Address is accessable from "
                                             u"your computer.  "));
}

// Records what the help window's control is told, one entry per call.
class RecordingSink : public HelpTextSink {
public:
    void Clear() override { calls.push_back(u"clear"); }
    void SetBold() override { calls.push_back(u"bold"); }
    void SetPlain() override { calls.push_back(u"plain"); }
    void AddLine(std::u16string_view text) override {
        calls.push_back(u"line " + std::u16string(text));
    }

    // Kept in call order, so a style switch on the wrong side of a line shows up as a difference.
    std::vector<std::u16string> calls;
};

TEST(WindowTextsTest, HelpTextSwitchesToBoldOnlyForTheTwoHeadings) {
    RecordingSink sink;
    WriteHelpText(sink);
    std::vector<std::u16string> expected = {u"clear", u"bold", u"line Norvane", u"plain"};
    for (std::size_t line = 1; line < 4; ++line)
        expected.push_back(u"line " + std::u16string(HELP_LINES[line].text));
    expected.insert(expected.end(), {u"bold", u"line Using Norvane", u"plain"});
    for (std::size_t line = 5; line < HELP_LINES.size(); ++line)
        expected.push_back(u"line " + std::u16string(HELP_LINES[line].text));
    EXPECT_EQ(sink.calls, expected);
    EXPECT_EQ(HELP_LINES[2].text, u" ");
    EXPECT_TRUE(HELP_LINES[11].text.starts_with(u"Tel: "));
}

TEST(WindowTextsTest, ProgressSweepsInStepsOfTenAndStartsAgainAtTheMaximum) {
    std::vector<int> positions;
    int position = 970;
    for (int tick = 0; tick < 5; ++tick)
        positions.push_back(position = NextProgressPosition(position));
    // After 990 comes 0, so 1000 itself is never a position.
    EXPECT_EQ(positions, (std::vector<int>{980, 990, 0, 10, 20}));
    // A sweep from 0 back to 0 takes 100 ticks.
    int ticks = 0;
    position = 0;
    // The body must run before the test, since the sweep starts on the value that ends it.
    do {
        position = NextProgressPosition(position);
        ++ticks;
    } while (position != 0);
    // At 50 ms a tick, a full sweep lasts 5 seconds.
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(STATUS_TIMER_INTERVAL_MS, 50);
}

} // namespace
} // namespace norvane
