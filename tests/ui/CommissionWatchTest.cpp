/*
 * Runs the commissioning window's watch over a fake segment and checks rows, status line, commands
 * and the saved record. ScriptedWatch hooks the lab's two callbacks: the pause callback changes
 * the cards between scans, and the message callback clicks "Stop Watching" from inside the running
 * watch, so the click that started it returns only when the script has ended it. SaveResults then
 * writes the finished watch to a file and reads it back as a plan. The last test needs no watch
 * and drives the tick boxes on a lab of its own.
 */
#include "ApplyPlan.h"
#include "CommissionForm.h"
#include "CommissionLab.h"
#include "PlanReader.h"
#include "WatchRecord.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

using commission::testing::FakeSegment;
using testing::Card;
using testing::Lab;

constexpr int LISTED = 0; // the row of the card listed before the watch

FakeSegment::FakeCard FactoryCard(int number) {
    const std::u16string mac = u"00:30:11:00:00:1" + std::u16string(1, u'0' + number);
    return Card(mac.c_str(), u"192.0.2.99", u"");
}

// A watch in the window over the fake segment: before the pause that follows scan `s`,
// `at_scan[s]` changes the cards (a card powered on, unplugged, restarted); "Stop Watching" is
// clicked, as a user would between two of the window's events, once `done` holds or after
// `stop_after` scans.
struct ScriptedWatch {
    // Both callbacks capture `this`, so a ScriptedWatch must stay where it was built: a copy or a
    // moved object would carry callbacks that still point at the old one.
    explicit ScriptedWatch(std::vector<FakeSegment::FakeCard> listed) : lab(listed) {
        lab.on_pause = [this] {
            // The map is sorted by scan number, so the loop can stop at the first step that lies
            // ahead. With `<=` a step still runs if no pause fell exactly on its number.
            for (auto step = at_scan.begin();
                 step != at_scan.end() && step->first <= lab.segment.scans;) {
                step->second(lab.segment);
                // Erasing makes each step run once, and the returned iterator is needed because
                // the erased one is no longer valid.
                step = at_scan.erase(step);
            }
        };
        lab.controls.on_messages = [this] {
            // Kept at each event point, so a test can look for a status that was shown only for a
            // while and has since been replaced.
            statuses.insert(lab.controls.status);
            // This is the script's own member, not the callback of the controls being set here. It
            // runs before the stop check, so a test's hook sees the watch still running at the
            // point where it is about to be stopped.
            if (on_messages)
                on_messages();
            // The button that stops a watch also starts one, so the click needs a running watch.
            // An empty `done` counts as not yet done, which leaves `stop_after` to end the watch.
            if (lab.form->watching() && !stopped &&
                ((done && done()) || lab.segment.scans >= stop_after)) {
                // Set before the click, so that events run from inside the click cannot click a
                // second time and start a new watch.
                stopped = true;
                lab.form->Watch_BClick();
            }
        };
    }

    void Run() {
        lab.form->Watch_BClick();
        // A `done` that never holds ends at `stop_after` scans as a failed expectation and not as
        // a test that hangs.
        EXPECT_LT(lab.segment.scans, stop_after) << "the watch ran until the script gave up";
    }

    std::string Result(int row) const { return lab.controls.Cell(CommissionColumn::Result, row); }

    Lab lab;
    // Keyed by the segment's scan count. Steps leave the map as they run, so what remains after a
    // run was never reached.
    std::map<int, std::function<void(FakeSegment&)>> at_scan;
    std::function<bool()> done;
    std::function<void()> on_messages;
    int stop_after = 40;
    bool stopped = false;
    std::set<std::string> statuses;
};

// Each case starts from one listed card and lets the script change the segment. A row is never
// taken out: a card that leaves keeps its row and is marked, and newcomers go below it.
TEST(CommissionWatchTest, EachEventMarksItsRowAndNewCardsAreAppendedInTheOrderTheyAppeared) {
    struct Case {
        const char* proves;
        std::map<int, std::function<void(FakeSegment&)>> script;
        int scans; // watched for this many
        // Per row: MAC suffix, current IP and result, "|"-separated.
        std::vector<std::string> rows;
        std::string status; // at the end
    };
    const auto power_on = [](int number) {
        return [number](FakeSegment& segment) { segment.cards.push_back(FactoryCard(number)); };
    };
    // Removes the first card of the segment, which in these scripts is the one listed before the
    // watch.
    const auto unplug = [](FakeSegment& segment) { segment.cards.erase(segment.cards.begin()); };
    // In the second case the card is pulled after scan 2 and scans 3 to 7 pass without it, which
    // covers the three rounds. The status counts only cards still present, hence "0 cards" beside
    // "1 gone", and the gone count is shown only when there is one.
    const Case cases[] = {
        {"cards powered on are appended in that order, marked new",
         {{1, power_on(2)}, {3, power_on(1)}},
         6,
         {"00|192.0.2.50|", "12|192.0.2.99|new", "11|192.0.2.99|new"},
         "Watched: 3 cards, 2 new, 0 assigned, 0 awaited"},
        {"a card not heard in three rounds is gone, the others stay",
         {{2, unplug}},
         7,
         {"00|192.0.2.50|gone"},
         "Watched: 0 cards, 0 new, 0 assigned, 0 awaited, 1 gone"},
        {"a gone card heard again is back",
         {{1, unplug},
          {6,
           [](FakeSegment& s) {
               s.cards.push_back(Card(u"00:30:11:00:00:00", u"192.0.2.50", u""));
           }}},
         9,
         {"00|192.0.2.50|back"},
         "Watched: 1 card, 0 new, 0 assigned, 0 awaited"},
        {"a card that changed its address shows the new one",
         {{1, [](FakeSegment& s) { s.cards[0].card.ip = u"192.0.2.77"; }}},
         4,
         {"00|192.0.2.77|"},
         "Watched: 1 card, 0 new, 0 assigned, 0 awaited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        ScriptedWatch watch({Card(u"00:30:11:00:00:00", u"192.0.2.50", u"")});
        watch.at_scan = c.script;
        watch.done = [&] { return watch.lab.segment.scans >= c.scans; };
        watch.Run();
        std::vector<std::string> rows;
        for (std::size_t row = 0; row < watch.lab.controls.rows.size(); ++row) {
            const int r = static_cast<int>(row);
            const std::string mac = watch.lab.controls.Cell(CommissionColumn::Mac, r);
            // The last two characters of the MAC are enough to name a card here: 00:30:11:00:00:12
            // becomes "12".
            rows.push_back(mac.substr(mac.size() - 2) + "|" +
                           watch.lab.controls.Cell(CommissionColumn::CurrentIp, r) + "|" +
                           watch.Result(r));
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(watch.lab.controls.status, c.status);
        EXPECT_TRUE(watch.lab.segment.commands.empty()) << "a watch without Assign sent a command";
        EXPECT_FALSE(watch.lab.controls.watching);
    }
}

// The record saved, and what apply --dry-run makes of it against the cards as they are now.
struct SavedRecord {
    // The file split at line ends, so the header is the first entry and the cards follow.
    std::vector<std::string> lines;
    std::vector<commission::PlanRow> plan;
};

// Saves through the window's own button and reads the file back. If nothing was written, `lines`
// stays empty, so callers check its size before they index it.
SavedRecord SaveResults(Lab& lab) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "commission-results.csv";
    // Has to be set before the click, which saves to the path the controls hold.
    lab.controls.path = path.u16string();
    lab.form->SaveResults_BClick();
    // Binary mode hands ReadPlan the bytes as they were written, without line-end translation.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Windows removes no file that is still open.
    file.close();
    std::filesystem::remove(path);
    SavedRecord saved;
    std::string line;
    while (std::getline(text, line))
        saved.lines.push_back(line);
    // str() returns the whole text although getline has already read the stream to its end.
    saved.plan = commission::ReadPlan(text.str());
    return saved;
}

TEST(CommissionWatchTest, CardsPoweredOnOneByOneAreAssignedInThatOrderAndTheRecordIsAPlanDone) {
    ScriptedWatch watch({Card(u"00:30:11:00:00:00", u"192.0.2.50", u"")});
    watch.lab.controls.assign = true;
    watch.lab.controls.strip = {{StripField::FirstAddress, "192.0.2.100"},
                                {StripField::HostNames, "line-{n:02}"}};
    watch.at_scan = {{1, [](FakeSegment& s) { s.cards.push_back(FactoryCard(3)); }},
                     {4, [](FakeSegment& s) { s.cards.push_back(FactoryCard(1)); }},
                     {7, [](FakeSegment& s) { s.cards.push_back(FactoryCard(2)); }}};
    // The row count is tested first, so the result of row 3 is read only once the last card has
    // its row. The watch stops as soon as that card is applied.
    watch.done = [&] {
        return watch.lab.controls.rows.size() == 4 && watch.Result(3) == "applied";
    };
    std::map<CommissionButton, bool> while_watching;
    // Only the first event point of the watch fills the map; later ones find it filled and leave
    // it alone.
    watch.on_messages = [&] {
        if (watch.lab.form->watching() && while_watching.empty())
            while_watching = watch.lab.controls.buttons;
    };
    watch.Run();

    // Watch stays enabled because the same button has to stop the watch.
    const std::map<CommissionButton, bool> expected_while_watching = {
        {CommissionButton::Fill, true},
        {CommissionButton::Apply, false},
        {CommissionButton::StopWaiting, false},
        {CommissionButton::OpenPlan, false},
        {CommissionButton::SavePlan, false},
        {CommissionButton::Watch, true},
        {CommissionButton::AssignAsTheyAppear, false},
        {CommissionButton::SaveResults, false},
    };
    EXPECT_EQ(while_watching, expected_while_watching);
    const char* const macs[] = {"00:30:11:00:00:13", "00:30:11:00:00:11", "00:30:11:00:00:12"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(macs[k]);
        // Row 0 belongs to the card listed earlier, so the first new card is in row 1.
        const int row = k + 1;
        EXPECT_EQ(watch.lab.controls.Cell(CommissionColumn::Mac, row), macs[k]);
        EXPECT_TRUE(watch.lab.controls.ticked[row]);
        EXPECT_EQ(watch.lab.controls.Cell(CommissionColumn::NewIp, row),
                  "192.0.2.10" + std::to_string(k));
        EXPECT_EQ(watch.lab.controls.Cell(CommissionColumn::HostName, row),
                  "line-0" + std::to_string(k + 1));
        EXPECT_EQ(watch.lab.controls.Cell(CommissionColumn::CurrentIp, row),
                  "192.0.2.10" + std::to_string(k));
        EXPECT_EQ(watch.Result(row), "applied");
    }
    // The card listed before the watch is left alone.
    EXPECT_FALSE(watch.lab.controls.ticked[LISTED]);
    EXPECT_EQ(watch.Result(LISTED), "");
    EXPECT_EQ(watch.lab.segment.commands.size(), 3u);
    // While a card is awaited the status line says so; at the end every count is there.
    EXPECT_TRUE(watch.statuses.contains("Watching: 3 cards, 2 new, 2 assigned, 1 awaited"))
        << ::testing::PrintToString(watch.statuses);
    EXPECT_EQ(watch.lab.controls.status, "Watched: 4 cards, 3 new, 3 assigned, 0 awaited");
    EXPECT_TRUE(watch.lab.controls.buttons[CommissionButton::SaveResults]);

    const SavedRecord saved = SaveResults(watch.lab);
    // Four lines are the header and the three assigned cards; the card that was only listed is not
    // recorded. The lines are indexed below, so a wrong count must end the test here.
    ASSERT_EQ(saved.lines.size(), 4u);
    EXPECT_EQ(saved.lines[0], commission::RecordHeader());
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(saved.lines[static_cast<std::size_t>(k) + 1].starts_with(
            std::string(macs[k]) + ",192.0.2.10" + std::to_string(k) + ","))
            << saved.lines[static_cast<std::size_t>(k) + 1];
    EXPECT_NE(saved.lines[1].find(",192.0.2.99,applied,no,"), std::string::npos) << saved.lines[1];
    // Read as apply reads a plan, against the cards as they are now, it sends nothing.
    const commission::ScanResult now = commission::ScanLan(watch.lab.segment.MakeLan());
    // Problems are checked before commands, so that an empty command list cannot come from rows
    // the check turned down.
    const commission::PlanCheck check = commission::CheckPlan(saved.plan, now);
    EXPECT_TRUE(check.problems.empty());
    const auto prepared = commission::PrepareCommands(
        check, [](const commission::ScannedCard&) { return std::u16string(); });
    EXPECT_TRUE(prepared.commands.empty());
}

// Apart from the first case, each strip has a good first address, so only the one other setting
// can cause the refusal. The button is clicked directly, without Run, because no watch is
// expected.
TEST(CommissionWatchTest, AssignRefusesAStripItCannotHandOutAndWatchesNothing) {
    struct Case {
        const char* proves;
        std::map<StripField, std::string> strip;
        bool dhcp_on;
        bool change_password;
        // Only the start of the message is compared.
        std::string box;
    };
    const Case cases[] = {
        {"no first address", {}, false, false, "First address: type"},
        {"DHCP on",
         {{StripField::FirstAddress, "192.0.2.100"}},
         true,
         false,
         "Assign as they appear hands out addresses: untick DHCP."},
        {"a DNS server",
         {{StripField::FirstAddress, "192.0.2.100"}, {StripField::Dns1, "192.0.2.53"}},
         false,
         false,
         "Assign as they appear hands out an address, mask, gateway and host name, not DNS"},
        {"a new password",
         {{StripField::FirstAddress, "192.0.2.100"}},
         false,
         true,
         "Assign as they appear sends no new password"},
        {"a host-name pattern that does not read",
         {{StripField::FirstAddress, "192.0.2.100"}, {StripField::HostNames, "a{x}"}},
         false,
         false,
         "Host names: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        ScriptedWatch watch({Card(u"00:30:11:00:00:00", u"192.0.2.50", u"")});
        watch.lab.controls.assign = true;
        watch.lab.controls.strip = c.strip;
        watch.lab.controls.dhcp_on = c.dhcp_on;
        watch.lab.controls.change_password = c.change_password;
        // Taken before the click, so the comparison does not depend on scans made while the lab
        // was set up.
        const int scans = watch.lab.segment.scans;
        watch.lab.form->Watch_BClick();
        ASSERT_EQ(watch.lab.controls.boxes.size(), 1u);
        EXPECT_TRUE(watch.lab.controls.boxes[0].starts_with(c.box)) << watch.lab.controls.boxes[0];
        EXPECT_EQ(watch.lab.segment.scans, scans);
        EXPECT_FALSE(watch.lab.controls.watching);
    }
}

// CloseQuery refuses while the watch runs, yet the request is remembered: the watch stops and the
// window closes without a second request.
TEST(CommissionWatchTest, CloseDuringAWatchStopsItAndThenCloses) {
    ScriptedWatch watch({Card(u"00:30:11:00:00:00", u"192.0.2.50", u"")});
    bool refused = false;
    watch.on_messages = [&] {
        // Once refused, the close is not asked again, so what follows is the effect of a single
        // request.
        if (watch.lab.segment.scans >= 2 && !refused)
            refused = !watch.lab.form->CloseQuery();
    };
    watch.Run();
    EXPECT_TRUE(refused);
    EXPECT_TRUE(watch.lab.controls.closed);
    EXPECT_FALSE(watch.lab.form->watching());
    // Asked at scan 2 or later, the close allows at most one more scan, far from the 40 at which
    // the script itself would stop.
    EXPECT_LE(watch.lab.segment.scans, 3);
    EXPECT_TRUE(watch.lab.form->CloseQuery());
}

TEST(CommissionWatchTest, TheHeadingAndSpaceTickEveryRowTheyCoverOrClearThemAll) {
    struct Case {
        const char* proves;
        std::vector<int> ticked_before;
        std::vector<int> toggled; // empty: the heading's box
        std::vector<bool> ticked_after;
        bool heading_after;
    };
    // One unticked row among those covered is enough to tick them all; they are cleared only if
    // all were ticked. With row 1 ticked and rows 0 to 2 toggled, rows 0 and 2 gain a tick, row 1
    // keeps its own and row 3 is not touched. The heading is ticked just when all four rows are.
    const Case cases[] = {
        {"the heading ticks every row when none is", {}, {}, {true, true, true, true}, true},
        {"the heading ticks every row when some are", {1}, {}, {true, true, true, true}, true},
        {"the heading clears every row when all are",
         {0, 1, 2, 3},
         {},
         {false, false, false, false},
         false},
        {"Space on a selection with a row unticked ticks them all",
         {1},
         {0, 1, 2},
         {true, true, true, false},
         false},
        {"Space on a selection all ticked clears them",
         {0, 2, 3},
         {2, 3},
         {true, false, false, false},
         false},
        {"Space on a selection of every row ticks the heading too",
         {},
         {0, 1, 2, 3},
         {true, true, true, true},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        Lab lab(testing::FactoryCards(4));
        lab.Tick(c.ticked_before);
        // An empty list stands for a click on the heading, so no case can describe Space on an
        // empty selection.
        if (c.toggled.empty())
            lab.form->AllTicks_Click();
        else
            lab.form->ToggleTicks(c.toggled);
        std::vector<bool> after;
        for (int row = 0; row < 4; ++row)
            after.push_back(lab.controls.ticked[row]);
        EXPECT_EQ(after, c.ticked_after);
        EXPECT_EQ(lab.controls.all_ticked, c.heading_after);
    }
}

} // namespace
} // namespace norvane
