/*
 * Drives the commissioning form through its event handlers, with fake controls in place of a
 * window and a simulated segment of cards in place of a network. A test builds a Lab from a list
 * of cards, ticks rows, edits cells or sets the strip above them, and calls a button's handler. It
 * then reads back the cells, message boxes, button states and the commands that reached the
 * segment. Expected commands and refusals are partly taken from the commission library itself, so
 * that form and command line cannot drift apart. Callbacks on the fake controls act in the middle
 * of Apply or a watch, which run inside the handler's call.
 */
#include "CommissionForm.h"

#include "ApplyPlan.h"
#include "CommissionLab.h"
#include "CommissionRules.h"
#include "CommissionTexts.h"
#include "FakeSegment.h"
#include "PlanFile.h"
#include "PlanReader.h"
#include "ReplyValues.h"
#include "TestFifo.h"
#include "Translation.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace norvane {
namespace {

using commission::ToUtf8;
using commission::testing::Card;
using commission::testing::FakeSegment;
using testing::FactoryCards;
using testing::FakeControls;
using testing::Lab;
using testing::Wide;

// Each case fills the same four rows: three cards moved to .60 to .62, clear of the ranges used,
// and a fourth at 192.0.2.50. `planned` is the whole grid afterwards, so a case also proves that
// the rows it does not name stayed blank.
TEST(CommissionFormTest, FillHandsOutTheRangeAndNamesToTheTickedRowsTopToBottom) {
    struct Case {
        const char* proves;
        std::vector<int> ticked;
        std::map<StripField, std::string> strip;
        bool dhcp_on;
        std::string planned; // per row; "-" a blank cell
        std::string box;     // the start of the box, or none
    };
    const Case cases[] = {
        {"the range in steps, unticked rows left out",
         {0, 2, 3},
         {{StripField::FirstAddress, "192.0.2.10"},
          {StripField::Step, "2"},
          {StripField::HostNames, "press-{n}"}},
         false,
         "192.0.2.10 press-1\n- -\n192.0.2.12 press-2\n192.0.2.14 press-3\n",
         ""},
        {"an address another card holds is skipped",
         {0, 1},
         {{StripField::FirstAddress, "192.0.2.49"}, {StripField::HostNames, "io{n:02}"}},
         false,
         "192.0.2.49 io01\n192.0.2.51 io02\n- -\n- -\n",
         ""},
        {"this computer's address is skipped",
         {0, 1},
         {{StripField::FirstAddress, "192.0.2.1"}},
         false,
         "192.0.2.2 -\n192.0.2.3 -\n- -\n- -\n",
         ""},
        {"with DHCP on only names are handed out",
         {1, 2},
         {{StripField::FirstAddress, "192.0.2.10"}, {StripField::HostNames, "p{n}"}},
         true,
         "- -\n- p1\n- p2\n- -\n",
         ""},
        {"a range that runs out fills nothing",
         {0, 1, 2},
         {{StripField::FirstAddress, "192.0.2.253"}, {StripField::Mask, "255.255.255.0"}},
         false,
         "- -\n- -\n- -\n- -\n",
         "the range"},
        {"an address typed wrong",
         {0},
         {{StripField::FirstAddress, "192.0.2"}},
         false,
         "- -\n- -\n- -\n- -\n",
         "First address: '192.0.2' is not"},
        {"no first address", {0}, {}, false, "- -\n- -\n- -\n- -\n", "First address: type"},
        {"a step that is no number",
         {0},
         {{StripField::FirstAddress, "192.0.2.10"}, {StripField::Step, "0"}},
         false,
         "- -\n- -\n- -\n- -\n",
         "Step: '0'"},
        {"a pattern that makes a name too long",
         {0},
         {{StripField::FirstAddress, "192.0.2.10"}, {StripField::HostNames, std::string(70, 'x')}},
         false,
         "- -\n- -\n- -\n- -\n",
         "Host names: "},
        {"a pattern with a brace it does not know",
         {0},
         {{StripField::FirstAddress, "192.0.2.10"}, {StripField::HostNames, "a{x}"}},
         false,
         "- -\n- -\n- -\n- -\n",
         "Host names: "},
        {"nothing ticked",
         {},
         {{StripField::FirstAddress, "192.0.2.10"}},
         false,
         "- -\n- -\n- -\n- -\n",
         "Tick the cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        // The card that is in the way in the second case. It sits in the last row, which that case
        // leaves unticked: a card's address counts as taken whether or not its row is ticked.
        cards.push_back(Card(u"00:30:11:00:00:09", u"192.0.2.50", u""));
        cards.back().card.ip = u"192.0.2.50";
        cards[0].card.ip = u"192.0.2.60";
        cards[1].card.ip = u"192.0.2.61";
        cards[2].card.ip = u"192.0.2.62";
        Lab lab(cards);
        lab.Tick(c.ticked);
        // The strip is replaced as a whole, so a field that a case does not name is left out and
        // not carried over from an earlier one.
        lab.controls.strip = c.strip;
        lab.controls.dhcp_on = c.dhcp_on;
        lab.form->Fill_BClick();
        EXPECT_EQ(lab.Planned(), c.planned);
        const std::string boxes = lab.controls.boxes.empty() ? "" : lab.controls.boxes.front();
        // The number of boxes is what proves that no box was shown: the search below finds an
        // empty string at position 0 of anything, so it passes by itself when `box` is empty.
        EXPECT_EQ(lab.controls.boxes.size(), c.box.empty() ? 0u : 1u) << boxes;
        EXPECT_NE(boxes.find(c.box), std::string::npos) << boxes;
    }
}

// Walks through single-row and two-row plans and checks what the form says on each row as soon as
// a cell is edited, without a button being pressed. Conflicts block Apply; a warning does not.
TEST(CommissionFormTest, ConflictsAreShownOnTheirRowsAndKeepApplyUnavailable) {
    struct Edit {
        int row;
        CommissionColumn column;
        std::string text;
    };
    struct Case {
        const char* proves;
        std::vector<int> ticked;
        std::vector<Edit> edits;
        // A row listed with an empty text must have a blank result, while any other text is only
        // the start of the result. A row that is not listed is not checked.
        std::map<int, std::string> results; // the start of each row's result
        bool apply;
    };
    // Two rows with one address conflict on both rows, and each result names both cards. The same
    // two addresses are accepted once row 1 has DHCP on, because the planned address of that card
    // then takes no part in the check. The unticked row keeps its malformed "192.0.2" without a
    // word, and Apply stays available for the other row.
    const Case cases[] = {
        {"nothing ticked", {}, {}, {}, false},
        {"a planned address free for the card",
         {0},
         {{0, CommissionColumn::NewIp, "192.0.2.10"}},
         {{0, ""}},
         true},
        {"two ticked cards on one address",
         {0, 1},
         {{0, CommissionColumn::NewIp, "192.0.2.10"}, {1, CommissionColumn::NewIp, "192.0.2.10"}},
         {{0, "conflict: once the plan is applied, 192.0.2.10 is held by 00:30:11:00:00:00 and "
              "00:30:11:00:00:01"},
          {1, "conflict: once the plan is applied, 192.0.2.10 is held by 00:30:11:00:00:00 and "
              "00:30:11:00:00:01"}},
         false},
        {"the address another card holds",
         {0},
         {{0, CommissionColumn::NewIp, "192.0.2.62"}},
         {{0, "conflict: "}},
         false},
        {"this computer's address",
         {0},
         {{0, CommissionColumn::NewIp, "192.0.2.1"}},
         {{0, "conflict: "}},
         false},
        {"the broadcast address",
         {0},
         {{0, CommissionColumn::NewIp, "192.0.2.255"}},
         {{0, "conflict: "}},
         false},
        {"an address typed wrong",
         {0},
         {{0, CommissionColumn::NewIp, "192.0.2"}},
         {{0, "conflict: New IP: '192.0.2' is not"}},
         false},
        {"a mask that is no mask",
         {0},
         {{0, CommissionColumn::Mask, "255.0.255.0"}},
         {{0, "conflict: Mask: "}},
         false},
        {"a host name the card cannot take",
         {0},
         {{0, CommissionColumn::HostName, "a;b"}},
         {{0, "conflict: Host Name: "}},
         false},
        {"an unticked row's value is not judged",
         {1},
         {{0, CommissionColumn::NewIp, "192.0.2"}, {1, CommissionColumn::NewIp, "192.0.2.11"}},
         {{0, ""}, {1, ""}},
         true},
        {"outside the segment is a warning",
         {0},
         {{0, CommissionColumn::NewIp, "10.0.0.5"}},
         {{0, "warning: 10.0.0.5 is outside the subnet of 192.0.2.1/255.255.255.0"}},
         true},
        {"DHCP on takes part in no address check",
         {0, 1},
         {{0, CommissionColumn::NewIp, "192.0.2.10"},
          {1, CommissionColumn::NewIp, "192.0.2.10"},
          {1, CommissionColumn::Dhcp, "on"}},
         {{0, ""}, {1, ""}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        cards[0].card.ip = u"192.0.2.60";
        cards[1].card.ip = u"192.0.2.61";
        cards[2].card.ip = u"192.0.2.62";
        Lab lab(cards);
        lab.Tick(c.ticked);
        // The edits come after the ticks and in the order listed, so the results below are those
        // of the last edit. In the DHCP case the conflict exists for one step, until the third
        // edit turns DHCP on.
        for (const Edit& edit : c.edits)
            lab.form->CellEdited(edit.column, edit.row, Wide(edit.text));
        for (const auto& [row, start] : c.results) {
            const std::string result = lab.controls.Cell(CommissionColumn::Result, row);
            // An empty start needs its own branch: substr(0, 0) equals "" for every result, so the
            // prefix comparison would let any text through.
            if (start.empty())
                EXPECT_EQ(result, "") << "row " << row;
            else
                EXPECT_EQ(result.substr(0, start.size()), start) << "row " << row << ": " << result;
        }
        EXPECT_EQ(lab.controls.buttons[CommissionButton::Apply], c.apply);
        // The handler is called even where the button is unavailable, to show that it refuses by
        // itself and does not rely on the button being greyed out.
        lab.form->Apply_BClick();
        EXPECT_EQ(lab.segment.commands.empty(), !c.apply);
    }
}

// What the core makes of the same plan in CSV, as norvane-cli apply reads it, with the same
// passwords.
std::vector<std::u16string> CoreCommands(const std::string& plan,
                                         const commission::ScanResult& scan,
                                         const std::u16string& password,
                                         const std::optional<std::u16string>& new_password) {
    // The three steps are reading the text, checking the rows against a scan, and turning the
    // checked plan into commands. Every card gets the same current password, as in the form, which
    // has one password field for all of them. The texts keep the order of the commands, so
    // comparing them with the segment's list compares the order as well.
    const auto rows = commission::ReadPlan(plan);
    const auto check = commission::CheckPlan(rows, scan);
    const auto prepared = commission::PrepareCommands(
        check, [&](const commission::ScannedCard&) { return password; }, new_password);
    std::vector<std::u16string> texts;
    for (const commission::Command& command : prepared.commands)
        texts.push_back(command.text);
    return texts;
}

// Runs Fill and Apply on rows 0 and 2 of three cards and compares the commands sent with those
// that CoreCommands makes of the same plan as CSV. Row 1 is never part of the plan and must come
// out untouched in every case.
TEST(CommissionFormTest, ApplySendsWhatTheCommandLineSendsAndEndsEachRowWithItsResult) {
    struct Case {
        const char* proves;
        std::u16string card_password;
        int restart_scans;
        std::u16string typed_password;
        std::optional<std::u16string> new_password; // "Change password" checked with it
        int stop_at_messages;                       // 0: never
        std::string results;                        // per ticked row
        bool sent;
    };
    // The cases that send nothing still expect "\n\n", two blank results: a refused password is
    // told in a message box and leaves no trace on the rows. A wrong but well-formed password is
    // sent, since the form can only learn from the cards that it did not work, and the rows end as
    // "still different".
    const Case cases[] = {
        {"cards without a password", u"", 0, u"", {}, 0, "applied\napplied\n", true},
        {"a card that restarts before it answers", u"", 3, u"", {}, 0, "applied\napplied\n", true},
        {"the right password", u"secret", 0, u"secret", {}, 0, "applied\napplied\n", true},
        {"a wrong password", u"secret", 0, u"wrong", {}, 0, "still different", true},
        {"no password typed sends nothing", u"secret", 0, u"", {}, 0, "\n\n", false},
        {"a password the card cannot take sends nothing",
         u"secret",
         0,
         u"s\u00e9cret",
         {},
         0,
         "\n\n",
         false},
        {"the password changed", u"secret", 0, u"secret", u"fresh", 0, "applied\napplied\n", true},
        {"a new password the card cannot take sends nothing", u"secret", 0, u"secret", u"fr;sh", 0,
         "\n\n", false},
        {"Stop Waiting leaves the cards not heard yet",
         u"",
         50,
         u"",
         {},
         3,
         "not heard yet\nnot heard yet\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
            cards[i].card.password = c.card_password;
            // Set for each card alike. With 3 the cards come back in time and the rows end as
            // applied; with 50 they are still away when the third message presses Stop Waiting.
            cards[i].restart_scans = c.restart_scans;
        }
        Lab lab(cards);
        lab.Tick({0, 2});
        lab.controls.strip = {{StripField::FirstAddress, "192.0.2.10"},
                              {StripField::HostNames, "press-{n}"}};
        lab.form->Fill_BClick();
        lab.controls.password = c.typed_password;
        lab.controls.change_password = c.new_password.has_value();
        lab.controls.new_password = c.new_password.value_or(u"");
        // The password field is enabled because a ticked card has a password. Where the cards have
        // none, it stays disabled and the form sends without one.
        EXPECT_EQ(lab.controls.password_enabled, !c.card_password.empty());
        int messages = 0;
        // Called back while Apply is running, which is the only way to press something in the
        // middle of it, since Apply_BClick returns when the wait is over.
        lab.controls.on_messages = [&] {
            if (++messages == 1) // a tick while Apply runs changes nothing
                lab.form->RowTicked(1, true);
            // The count is at least 1 here, so a case with 0 never presses Stop Waiting.
            if (messages == c.stop_at_messages)
                lab.form->StopWaiting_BClick();
        };
        // Scanned before Apply, while the cards still have their old values. After it the library
        // would find the plan already carried out and have nothing to send.
        const commission::ScanResult scan = commission::ScanLan(lab.segment.MakeLan());
        const auto expected = CoreCommands("mac,ip,dhcp,hostname\n"
                                           "00:30:11:00:00:00,192.0.2.10,off,press-1\n"
                                           "00:30:11:00:00:02,192.0.2.11,off,press-2\n",
                                           scan, c.typed_password, c.new_password);
        lab.form->Apply_BClick();
        // Compared as a whole list, so an extra command, such as one to the card in row 1, fails
        // as well as a missing one.
        EXPECT_EQ(lab.segment.commands, c.sent ? expected : std::vector<std::u16string>{});
        const std::string results = lab.controls.Cell(CommissionColumn::Result, 0) + "\n" +
                                    lab.controls.Cell(CommissionColumn::Result, 2) + "\n";
        EXPECT_EQ(results.substr(0, c.results.size()), c.results) << results;
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 1), "");
        EXPECT_FALSE(lab.controls.ticked[1]);
        // Exactly the refused cases show a box: either commands go out or the user is told why
        // not.
        EXPECT_EQ(lab.controls.boxes.empty(), c.sent);
        EXPECT_FALSE(lab.controls.progress_visible);
        EXPECT_FALSE(lab.form->applying());
        // Looks into the simulated card and not at the form: the password has changed only where a
        // new one was given and the commands went out.
        EXPECT_EQ(lab.segment.cards[0].card.password,
                  c.sent && c.new_password ? *c.new_password : c.card_password);
    }
}

// After an Apply the form must go on from what the cards reported last, not from the scan it was
// opened with. The test shows it by giving a card an address that was taken in the first scan and
// is free now.
TEST(CommissionFormTest, ASecondApplyJudgesTheCardsAsTheyAnswered) {
    std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
    Lab lab(cards);
    lab.Tick({0, 2});
    lab.controls.strip = {{StripField::FirstAddress, "192.0.2.10"}};
    lab.form->Fill_BClick();
    lab.form->Apply_BClick();
    // An assertion and not an expectation, because the second half counts on exactly these two
    // commands: the total of 3 further down stands for one more.
    ASSERT_EQ(lab.segment.commands.size(), 2u);
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::CurrentIp, 0), "192.0.2.10");
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::CurrentIp, 1), "192.0.2.61");
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::CurrentIp, 2), "192.0.2.11");

    // The cards now hold the plan's addresses: nothing to send, and the row left out may take
    // the first card's old address.
    lab.Tick({1});
    lab.form->CellEdited(CommissionColumn::NewIp, 1, u"192.0.2.60");
    lab.form->Apply_BClick();
    ASSERT_EQ(lab.segment.commands.size(), 3u);
    // Rows 0 and 2 are still ticked from the first round. Their cards already have the planned
    // values, so they get no command and a result of their own.
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 0), "unchanged");
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 1), "applied");
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 2), "unchanged");
}

TEST(CommissionFormTest, ANewPasswordAloneEndsPasswordSentWhetherOrNotTheCardTookIt) {
    // The simulated cards ignore a command with a wrong current password, as cards do.
    struct Case {
        // Only the typed password differs between the cases. Row 0 changes nothing but the
        // password, row 1 has a card without one, and row 2 changes the host name as well, which a
        // scan can show.
        const char* proves;
        std::u16string typed;
        std::u16string password_after; // of the cards that have one
        std::string host_name_row;     // the result of the row whose host name changes too
    };
    const Case cases[] = {
        {"the right current password: the cards take the new one", u"secret", u"fresh", "applied"},
        {"a wrong current password: the cards keep theirs, and only the host name tells", u"wrong",
         u"secret", "still different; hn sent press-9, reported cardsim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
            // The middle card has no password, so "Change password" gives it nothing to do: its
            // row must end as "unchanged", and its password must stay empty.
            cards[i].card.password = i == 1 ? u"" : u"secret";
        }
        Lab lab(cards);
        lab.Tick({0, 1, 2});
        lab.form->CellEdited(CommissionColumn::HostName, 2, u"press-9");
        lab.controls.password = c.typed;
        lab.controls.change_password = true;
        lab.controls.new_password = u"fresh";
        lab.form->Apply_BClick();
        // One command for row 0 and one for row 2, whether or not the typed password is right,
        // because the form cannot tell beforehand.
        EXPECT_EQ(lab.segment.commands.size(), 2u) << "none to the card without a password";
        EXPECT_EQ(lab.segment.cards[0].card.password, c.password_after);
        EXPECT_EQ(lab.segment.cards[1].card.password, u"");
        EXPECT_EQ(lab.segment.cards[2].card.password, c.password_after);
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 0), "password sent")
            << "no scan shows a password: the same result either way";
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 1), "unchanged");
        // The host name is the only evidence of a wrong password. It was sent together with the
        // new password, the card ignored the command, and the next scan still reports "cardsim".
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 2), c.host_name_row);
    }
}

// A plan on disk for the length of a scope: the destructor removes it, and a file that was never
// written is no error there. The names are fixed within the shared temporary directory, so each
// test uses a name of its own to keep tests that run side by side apart.
class PlanFile {
public:
    explicit PlanFile(const std::string& name)
        : path_(std::filesystem::path(::testing::TempDir()) / name) {}
    ~PlanFile() { std::filesystem::remove(path_); }

    // Binary mode keeps line ends as given, so line numbers and file size are the same on each
    // platform. The stream is a temporary that closes at the end of the statement, so the text is
    // on disk before the form opens the file.
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    // Reads the whole file, again without translating line ends. An empty file gives an empty
    // string, which a later test uses to show that nothing was written.
    std::string Read() const {
        std::ostringstream text;
        text << std::ifstream(path_, std::ios::binary).rdbuf();
        return text.str();
    }
    std::u16string Path() const { return path_.u16string(); }

private:
    std::filesystem::path path_;
};

// Each case first fills rows 0 and 2 and saves them, then opens either that same file or the
// case's own text written over it. What should open is opened in a second, fresh form; what should
// be refused is opened in the form that already has a plan.
TEST(CommissionFormTest, APlanSavedOpensAsItWasAndABadOneChangesNothing) {
    struct Case {
        const char* proves;
        std::string plan; // opened after the window's own plan was saved; empty: that plan
        std::string planned;
        std::string status;
        std::string box;
    };
    const Case cases[] = {
        {"the window's own plan opens as it was saved", "", "192.0.2.10 a1\n- -\n192.0.2.11 a2\n",
         "", ""},
        {"a plan's rows are ticked and its unheard cards named",
         "mac,ip,hostname\n00:30:11:00:00:01,192.0.2.20,b\n00:30:11:00:00:07,192.0.2.21,c\n",
         "- -\n192.0.2.20 b\n- -\n", "Not heard by the scan: 00:30:11:00:00:07", ""},
        {"a plan that does not parse names its line and changes nothing",
         "mac,ip\n00:30:11:00:00:01,192.0.2.300\n", "192.0.2.10 a1\n- -\n192.0.2.11 a2\n", "",
         "The plan cannot be read: line 2, column ip: "},
        {"a MAC on two lines is refused as apply refuses it, with its line and column",
         "mac,ip\n00:30:11:00:00:01,192.0.2.20\n00:30:11:00:00:02,192.0.2.22\n"
         "00:30:11:00:00:01,192.0.2.21\n",
         "192.0.2.10 a1\n- -\n192.0.2.11 a2\n", "",
         "The plan cannot be read: line 4, column mac: MAC 00:30:11:00:00:01 is planned again "
         "(first on line 2). Nothing was changed."},
        {"a MAC on two lines of a JSON plan",
         "[{\"mac\": \"00:30:11:00:00:01\"},\n {\"mac\": \"00:30:11:00:00:01\"}]\n",
         "192.0.2.10 a1\n- -\n192.0.2.11 a2\n", "",
         "The plan cannot be read: line 2, column mac: MAC 00:30:11:00:00:01 is planned again "
         "(first on line 1). Nothing was changed."},
        {"a plan that names no card", "mac,ip\n", "192.0.2.10 a1\n- -\n192.0.2.11 a2\n", "",
         "The plan cannot be read: it names no card. Nothing was changed."},
        {"a file larger than apply takes is not read",
         "mac,ip\n00:30:11:00:00:01,192.0.2.20\n" + std::string(commission::MAX_PLAN_BYTES, '\n'),
         "192.0.2.10 a1\n- -\n192.0.2.11 a2\n", "",
         "The plan cannot be read: the file is larger than any plan of cards can be. Nothing was "
         "changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
        Lab lab(cards);
        lab.Tick({0, 2});
        lab.controls.strip = {{StripField::FirstAddress, "192.0.2.10"},
                              {StripField::HostNames, "a{n}"}};
        lab.form->Fill_BClick();
        PlanFile file("commission-plan.csv");
        lab.controls.path = file.Path();
        lab.form->SavePlan_BClick();
        // Two rows for three cards: only the ticked rows are saved. Reading the file with the
        // library's own reader also shows that the format is the one that the command line takes.
        EXPECT_EQ(commission::ReadPlan(file.Read()).size(), 2u);
        if (!c.plan.empty())
            file.Write(c.plan);

        // A bad plan is opened where the saved one stands, to show that nothing changes.
        Lab opened(cards);
        // A case with a box expects a refusal, and `lab` still has the filled plan that the
        // refusal must leave as it was. The fresh form has no plan, so whatever it shows after a
        // success came from the file.
        Lab& target = c.box.empty() ? opened : lab;
        target.controls.path = file.Path();
        target.form->OpenPlan_BClick();
        EXPECT_EQ(target.Planned(), c.planned);
        EXPECT_EQ(target.controls.status, c.status);
        const std::string boxes = target.controls.boxes.empty() ? "" : target.controls.boxes[0];
        EXPECT_EQ(boxes.substr(0, c.box.size()), c.box);
        // Needed beside the prefix comparison above, which an unexpected box would pass when the
        // case expects none.
        EXPECT_EQ(boxes.empty(), c.box.empty());
    }
}

// Gives the same text to the form and to the library and wants the library's message inside the
// form's box, so the expected wording is not written out a second time here.
TEST(CommissionFormTest, ARepeatedMacIsRefusedInTheWordsOfApply) {
    const std::string plan = "mac,ip\n00:30:11:00:00:01,192.0.2.20\n00:30:11:00:00:01,192.0.2.21\n";
    Lab lab(FactoryCards(2));
    PlanFile file("commission-repeated.csv");
    file.Write(plan);
    lab.controls.path = file.Path();
    lab.form->OpenPlan_BClick();
    // The library reports a repeated MAC when it checks the plan, not when it reads it: ReadPlan
    // has to return both rows for this line to work. The form refuses such a plan already on
    // opening.
    const commission::PlanCheck check = commission::CheckPlan(
        commission::ReadPlan(plan), commission::ScanLan(lab.segment.MakeLan()));
    // Both sizes are asserted because the lines below take the first element of each list.
    ASSERT_EQ(check.problems.size(), 1u);
    ASSERT_EQ(lab.controls.boxes.size(), 1u);
    EXPECT_NE(lab.controls.boxes[0].find("line " + std::to_string(check.problems[0].line) +
                                         ", column mac: " + check.problems[0].message),
              std::string::npos)
        << lab.controls.boxes[0];
    EXPECT_FALSE(lab.controls.ticked[0]);
}

// A FIFO picked under "All files" would wait for a writer when opened: the window must not.
TEST(CommissionFormTest, APipePickedAsThePlanIsRefusedWithoutWaitingForIt) {
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "commission-plan.fifo";
    // A FIFO left behind by an interrupted run would keep a new one from being made at this path,
    // and the test would then be skipped for the wrong reason.
    std::filesystem::remove(path);
    if (!testing::MakeFifo(path))
        GTEST_SKIP() << "no FIFO in this file system";
    Lab lab(FactoryCards(2));
    lab.controls.path = path.u16string();
    // On a thread of its own, since opening a FIFO for reading blocks until a writer appears, and
    // a blocked call could not be timed from this thread.
    auto opened = std::async(std::launch::async, [&] { lab.form->OpenPlan_BClick(); });
    // Bounded only so that a window that waits fails here instead of hanging the run.
    if (opened.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // Releasing the reader comes after the failure is recorded and lets the blocked call
        // return. Without it get() below would wait forever, and so would the destructor of the
        // future.
        ADD_FAILURE() << "Open Plan waits for a writer of the pipe";
        testing::ReleaseFifoReader(path);
    }
    // Waits for the handler to finish before the test touches the file or the controls, which the
    // other thread has been using, and passes on an exception thrown there.
    opened.get();
    std::filesystem::remove(path);
    ASSERT_EQ(lab.controls.boxes.size(), 1u);
    EXPECT_EQ(lab.controls.boxes[0],
              "The plan cannot be read: the file is not a regular file. Nothing was changed.");
}

// Saving and applying have different bars: a plan with a conflict between cards can be stored and
// mended later, as long as each of its values reads back.
// SavePlanWritesWhatOpenPlanReadsBackWhateverTheCardsReported covers the plan that does not read
// back and is not saved.
TEST(CommissionFormTest, APlanWithAConflictIsSavedWithTheWordThatApplyRefusesIt) {
    struct Case {
        const char* proves;
        std::string second_ip;
        std::string box;
    };
    const Case cases[] = {
        {"no conflict: saved without a word", "192.0.2.11", ""},
        {"two cards on one address: saved, and said so", "192.0.2.10",
         "The plan was saved, but norvane-cli apply refuses it until the conflicts shown in this "
         "window are mended."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        Lab lab(FactoryCards(2));
        lab.Tick({0, 1});
        lab.form->CellEdited(CommissionColumn::NewIp, 0, u"192.0.2.10");
        lab.form->CellEdited(CommissionColumn::NewIp, 1, Wide(c.second_ip));
        PlanFile file("commission-conflict.csv");
        lab.controls.path = file.Path();
        lab.form->SavePlan_BClick();
        // One commit for the one Save Plan: the two edits handed over through CellEdited above do
        // not add to the count.
        EXPECT_EQ(lab.controls.cell_commits, 1);
        // The reader takes both rows even where they share an address: conflicts between cards are
        // found by the later check, not by reading.
        EXPECT_EQ(commission::ReadPlan(file.Read()).size(), 2u);
        EXPECT_EQ(lab.controls.boxes,
                  c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // The plan saved with its conflict opens again, with the conflict on its rows.
        Lab opened(FactoryCards(2));
        opened.controls.path = file.Path();
        // A second form works the conflict out again from the file and its own scan. Row 1 stands
        // for both rows, as each holder of a shared address is marked.
        opened.form->OpenPlan_BClick();
        EXPECT_EQ(opened.Planned(), "192.0.2.10 -\n" + c.second_ip + " -\n");
        EXPECT_EQ(opened.controls.Cell(CommissionColumn::Result, 1).starts_with("conflict: "),
                  !c.box.empty());
    }
}

// By the time the wait fails the commands are out and cannot be taken back. The form has to mark
// those rows, leave its applying state and carry out a Close that was asked for, and only then let
// the exception reach the caller.
TEST(CommissionFormTest, AWaitThatFailsAfterTheCommandsShowsWhatWasSentAndStillCloses) {
    struct Case {
        const char* proves;
        bool pause_fails; // else the wait's scan fails
        int close_at_message;
        std::string error;
    };
    const Case cases[] = {
        {"the wait's scan fails", false, 0, "the address list cannot be read"},
        {"the wait's pause fails", true, 0, "the clock stopped"},
        {"Close asked for during the wait, then the wait fails", true, 2, "the clock stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(4);
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
        // The second argument lets a case change the Lan that the form works with. Only the pause
        // or the reading of this computer's addresses is replaced, so the commands still reach the
        // segment. The lambdas hold `c` by reference, which is fine because it outlives the lab.
        Lab lab(cards, [&c](commission::Lan& lan) {
            if (c.pause_fails)
                lan.pause = [&c](int, std::stop_token) { throw std::runtime_error(c.error); };
            else
                lan.own_addresses = [&c]() -> std::vector<LocalInterface> {
                    throw std::runtime_error(c.error);
                };
        });
        // Row 3 is ticked and left as it is.
        lab.Tick({0, 2, 3});
        lab.form->CellEdited(CommissionColumn::NewIp, 0, u"192.0.2.10");
        lab.form->CellEdited(CommissionColumn::NewIp, 2, u"192.0.2.11");
        int messages = 0;
        // With 0 the comparison never holds, as the count starts at 1. At the second message of
        // the third case CloseQuery has to say no, since Apply is still running, and the form
        // remembers the request.
        lab.controls.on_messages = [&] {
            if (++messages == c.close_at_message) {
                EXPECT_FALSE(lab.form->CloseQuery());
            }
        };
        // The handler passes the exception on after tidying up, so all the checks below look at
        // the state that the form is left in.
        EXPECT_THROW(lab.form->Apply_BClick(), std::runtime_error);
        EXPECT_EQ(lab.segment.commands.size(), 2u);
        // Only the rows whose command went out are marked with the error. Row 1 was never ticked,
        // and row 3 was ticked without a planned change, so nothing was sent to it and it ends as
        // it would after a good wait.
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 0), "sent, not checked: " + c.error);
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 1), "");
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 2), "sent, not checked: " + c.error);
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 3), "unchanged");
        EXPECT_EQ(lab.controls.status, "");
        EXPECT_FALSE(lab.controls.progress_visible);
        EXPECT_FALSE(lab.form->applying());
        // The buttons are back to their state before Apply, so the user can try again.
        EXPECT_TRUE(lab.controls.buttons[CommissionButton::Apply]);
        EXPECT_FALSE(lab.controls.buttons[CommissionButton::StopWaiting]);
        // The Close refused during the wait is made up for once Apply has ended, even though it
        // ended with an exception. Without a request the window stays open.
        EXPECT_EQ(lab.controls.closed, c.close_at_message != 0);
    }
}

// Takes the rule for each column from a shared table and checks it twice, at rest and from within
// Apply. While Apply runs no column may be edited, and edits that arrive all the same are dropped
// by the form itself.
TEST(CommissionFormTest, TheTickAndThePlannedCellsAreEditedAndNoneWhileApplyRuns) {
    std::vector<FakeSegment::FakeCard> cards = FactoryCards(2);
    cards[0].card.ip = u"192.0.2.60";
    cards[1].card.ip = u"192.0.2.61";
    Lab lab(cards);
    lab.Tick({0});
    lab.form->CellEdited(CommissionColumn::NewIp, 0, u"192.0.2.10");
    std::map<CommissionColumn, bool> while_applying;
    lab.controls.on_messages = [&] {
        // Records the answers and judges them later. An entry is written again at each message, so
        // the map ends with the state at the last one.
        for (const testing::EditRule& rule : testing::EDIT_RULES)
            while_applying[rule.column] = lab.form->CanEdit(rule.column);
        // What a front-end would still hand over is not taken.
        lab.form->RowTicked(1, true);
        lab.form->CellEdited(CommissionColumn::HostName, 0, u"late");
    };
    for (const testing::EditRule& rule : testing::EDIT_RULES) {
        // The column's enum value is its index in COMMISSION_COLUMNS, so the two have to keep the
        // same order.
        SCOPED_TRACE(ToUtf8(COMMISSION_COLUMNS[static_cast<std::size_t>(rule.column)].heading));
        EXPECT_EQ(lab.form->CanEdit(rule.column), rule.editable);
    }
    lab.form->Apply_BClick();
    EXPECT_EQ(lab.controls.cell_commits, 1);
    // The map fills only when a message arrives during Apply. Without this check the loop below
    // would pass on an empty map if the callback never ran.
    ASSERT_EQ(while_applying.size(), std::size(testing::EDIT_RULES));
    for (const auto& [column, editable] : while_applying)
        EXPECT_FALSE(editable) << ToUtf8(
            COMMISSION_COLUMNS[static_cast<std::size_t>(column)].heading);
    // The tick and the host name handed over during Apply are both gone, and not merely delayed
    // until it ended. Row 0 is still applied with the address planned before.
    EXPECT_FALSE(lab.controls.ticked[1]);
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::HostName, 0), "");
    EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 0), "applied");
}

// Two conditions meet here: a ticked card that has a password, and the "Change password" box. Card
// 0 has a password and card 1 has none, so the rows that a rule ticks decide the first condition.
TEST(CommissionFormTest, TheNewPasswordServesWhileChangePasswordIsTickedForACardWithOne) {
    for (const testing::PasswordRule& rule : testing::PASSWORD_RULES) {
        SCOPED_TRACE(rule.proves);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(2);
        cards[0].card.password = u"secret";
        Lab lab(cards);
        lab.controls.change_password = rule.change_password;
        // The box is clicked before any row is ticked, so the state checked below has to be worked
        // out again on ticking, not only on this click.
        lab.form->ChangePassword_CBClick();
        lab.Tick(rule.ticked);
        EXPECT_EQ(lab.controls.password_enabled, rule.password_enabled);
        EXPECT_EQ(lab.controls.new_password_enabled, rule.new_password_enabled);
    }
}

// The window names a card in its plan by the MAC the card reported, whatever a reply carried
// there: Save Plan writes what Open Plan reads back, and a card no plan can name is a conflict
// on its row until it is unticked.
TEST(CommissionFormTest, SavePlanWritesWhatOpenPlanReadsBackWhateverTheCardsReported) {
    using commission::testing::Heard;
    using commission::testing::ReplyWith;
    for (const commission::testing::ReplyValue& value : commission::testing::ReplyValues()) {
        SCOPED_TRACE(value.name);
        // The scan is put together by hand instead of coming from a simulated segment, so the
        // reply can carry any bytes. The value under test stands once as the first card's MAC and
        // once as the second card's host name, while the second card's MAC stays ordinary, so that
        // one row can be saved in every case.
        commission::ScanResult scan;
        scan.locals = {{"eth1", "192.0.2.1", "255.255.255.0"}};
        scan.own = scan.locals;
        scan.cards = {Heard(ReplyWith("", "192.0.2.50", "MAC", value.bytes)),
                      Heard(ReplyWith("02-00-00-00-00-0B", "192.0.2.51", "HN", value.bytes))};
        // An empty segment that only supplies the Lan that the form's constructor wants. Without
        // Lab the test has to call Initialise itself before it ticks rows.
        FakeSegment segment;
        FakeControls controls;
        CommissionForm form(controls, scan, segment.MakeLan());
        form.Initialise();
        form.RowTicked(0, true);
        form.RowTicked(1, true);
        form.CellEdited(CommissionColumn::NewIp, 0, u"192.0.2.100");
        form.CellEdited(CommissionColumn::NewIp, 1, u"192.0.2.101");
        PlanFile file("commission-odd-mac.csv");
        // Creates the file empty, so that reading "" after the refused save proves that Save Plan
        // did not touch it. A missing file would read the same way.
        file.Write("");
        controls.path = file.Path();
        form.SavePlan_BClick();
        // Here the first card's MAC cannot be written to a plan. The whole save is refused, not
        // just that row, and Apply is unavailable for the same reason.
        if (!value.names_a_card) {
            EXPECT_EQ(controls.boxes, std::vector<std::string>{"Mend the values shown on their "
                                                               "rows first: the plan would not "
                                                               "read back."});
            EXPECT_EQ(controls.Cell(CommissionColumn::Result, 0).find("conflict: MAC: "), 0u)
                << controls.Cell(CommissionColumn::Result, 0);
            EXPECT_FALSE(controls.buttons[CommissionButton::Apply]);
            EXPECT_EQ(file.Read(), "");
            // Unticking the row takes its conflict away, and the second save goes through with one
            // row. The boxes are cleared first, so the check after this block holds on both paths.
            form.RowTicked(0, false);
            controls.boxes.clear();
            form.SavePlan_BClick();
            EXPECT_TRUE(controls.buttons[CommissionButton::Apply]);
        }
        EXPECT_TRUE(controls.boxes.empty());
        std::vector<commission::PlanRow> rows;
        ASSERT_NO_THROW(rows = commission::ReadPlan(file.Read())) << file.Read();
        // With a nameable MAC both rows are in the file, otherwise only the second card's. That
        // card is therefore the last row in either case, and `front` is the same row as `back`
        // when there is only one.
        ASSERT_EQ(rows.size(), value.names_a_card ? 2u : 1u);
        EXPECT_EQ(rows.back().mac, u"02-00-00-00-00-0B");
        // The MAC has to come back exactly as the card reported it, since the form finds its cards
        // again by comparing it.
        EXPECT_EQ(rows.front().mac == scan.cards[0].card.mac, value.names_a_card);

        // A fresh form over the same scan, so every tick and value in it comes from the file. An
        // empty status means that each MAC in the plan was found among the heard cards.
        FakeControls opened_controls;
        CommissionForm opened(opened_controls, scan, segment.MakeLan());
        opened.Initialise();
        opened_controls.path = file.Path();
        opened.OpenPlan_BClick();
        EXPECT_EQ(opened_controls.status, "");
        EXPECT_EQ(opened_controls.ticked[0], value.names_a_card);
        EXPECT_TRUE(opened_controls.ticked[1]);
        EXPECT_EQ(opened_controls.Cell(CommissionColumn::NewIp, 1), "192.0.2.101");
    }
}

// The window's own words are in the chosen language, and the controls' values stay as the
// cards have them.
TEST(CommissionFormTest, TheWindowsWordsAreInTheChosenLanguage) {
    // Each language goes through the same round: Fill without a tick, a conflict, Apply, and a
    // watch. The texts that end in an address or a list of cards are given only up to a point and
    // are compared as a prefix.
    struct Case {
        std::string_view language;
        std::string fill_unticked;
        std::string conflict;
        std::string applied;
        std::string watched;
    };
    const Case cases[] = {
        {"de", "Zuerst die auszuf\u00fcllenden Karten ankreuzen.",
         "Konflikt: nach \u00dcbernahme des Plans: 192.0.2.10 ist belegt von ", "\u00fcbernommen",
         "Beobachtet: 3 Karten, 0 neu, 0 zugewiesen, 0 erwartet"},
        {"zh_CN", "\u8bf7\u5148\u52fe\u9009\u8981\u586b\u5145\u7684\u901a\u4fe1\u5361\u3002",
         "\u51b2\u7a81\uff1a\u5e94\u7528\u8ba1\u5212\u540e\uff0c192.0.2.10 \u5df2\u88ab ",
         "\u5df2\u5e94\u7528",
         "\u5df2\u76d1\u89c6\uff1a3 \u5f20\u901a\u4fe1\u5361, \u65b0\u589e 0, "
         "\u5df2\u5206\u914d 0, \u7b49\u5f85\u4e2d 0"},
        {"en", "Tick the cards to fill first.", "conflict: once the plan is applied, 192.0.2.10",
         "applied", "Watched: 3 cards, 0 new, 0 assigned, 0 awaited"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the lab is built, so that texts made while the form starts up
        // are in it too.
        SetLanguage(c.language);
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
        Lab lab(cards);
        lab.form->Fill_BClick();
        ASSERT_EQ(lab.controls.boxes.size(), 1u);
        EXPECT_EQ(lab.controls.boxes[0], c.fill_unticked);

        lab.Tick({0, 1});
        lab.form->CellEdited(CommissionColumn::NewIp, 0, u"192.0.2.10");
        lab.form->CellEdited(CommissionColumn::NewIp, 1, u"192.0.2.10");
        const std::string conflict = lab.controls.Cell(CommissionColumn::Result, 0);
        EXPECT_EQ(conflict.substr(0, c.conflict.size()), c.conflict) << conflict;

        // Moves row 1 off the shared address. That ends the conflict on both rows, without which
        // Apply would send nothing.
        lab.form->CellEdited(CommissionColumn::NewIp, 1, u"192.0.2.11");
        lab.form->Apply_BClick();
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::Result, 0), c.applied);
        EXPECT_EQ(lab.controls.Cell(CommissionColumn::NewIp, 0), "192.0.2.10");

        // Set only now, after Apply, so that it acts on the watch alone. The same button starts
        // and stops a watch, and Watch_BClick returns once the watch has ended, so without this
        // callback the call below would not come back.
        lab.controls.on_messages = [&lab] {
            if (lab.form->watching())
                lab.form->Watch_BClick();
        };
        lab.form->Watch_BClick();
        // The watch was stopped at its first message, before any card could come or go: all 3
        // cards are counted and the other numbers are 0.
        EXPECT_EQ(lab.controls.status, c.watched);
    }
    SetLanguage("en");
}

// What the library composes (a plan's problems and warnings, reading errors, skip reasons, a
// watch's refusals) the window says in its language too, down to the reasons inside them.
TEST(CommissionFormTest, TheLibrarysWordsAreInTheChosenLanguage) {
    // Three cards at .60, .61 and .62; the first one's MAC is `first_mac` when given.
    const auto lab_of = [](const char16_t* first_mac = nullptr) {
        // Built on the heap because a Lab is handed out of the lambda while callbacks and the form
        // may refer to it: its address stays the same.
        std::vector<FakeSegment::FakeCard> cards = FactoryCards(3);
        for (std::size_t i = 0; i < cards.size(); ++i)
            cards[i].card.ip = Wide("192.0.2.6" + std::to_string(i));
        if (first_mac != nullptr)
            cards[0].card.mac = first_mac;
        return std::make_unique<Lab>(cards);
    };
    // Ticks and edits each given row and returns the result of the first one, where the conflict
    // or warning in question is shown.
    const auto planned = [&](std::vector<std::pair<int, std::u16string>> ips) {
        auto lab = lab_of();
        for (const auto& [row, ip] : ips) {
            lab->Tick({row});
            lab->form->CellEdited(CommissionColumn::NewIp, row, ip);
        }
        return lab->controls.Cell(CommissionColumn::Result, ips.front().first);
    };
    // Returns the first message box, or an empty string when the plan opened without one, so that
    // a case expecting a refusal fails with a readable difference.
    const auto opened = [&](const std::string& plan) {
        auto lab = lab_of();
        PlanFile file("commission-language.csv");
        file.Write(plan);
        lab->controls.path = file.Path();
        lab->form->OpenPlan_BClick();
        return lab->controls.boxes.empty() ? std::string() : lab->controls.boxes[0];
    };
    // Falls back to the status line when there is no box: a skipped address does not stop the
    // filling and is told in the status, while a range or pattern that cannot be used is told in a
    // box.
    const auto filled = [&](std::map<StripField, std::string> strip) {
        auto lab = lab_of();
        lab->Tick({0});
        lab->controls.strip = std::move(strip);
        lab->form->Fill_BClick();
        return lab->controls.boxes.empty() ? lab->controls.status : lab->controls.boxes[0];
    };
    struct Case {
        const char* proves;
        // A function and not a finished text, because the table is built while English is still in
        // force. The text is only made in the loop at the end, after the language has been set.
        std::function<std::string()> shown;
        std::string german;
    };
    const Case cases[] = {
        {"an address conflict, its holders listed",
         [&] {
             return planned({{0, u"192.0.2.61"}});
         },
         "Konflikt: nach \u00dcbernahme des Plans: 192.0.2.61 ist belegt von 00:30:11:00:00:00 "
         "und 00:30:11:00:00:01"},
        {"this computer among the holders",
         [&] {
             return planned({{0, u"192.0.2.1"}});
         },
         "Konflikt: nach \u00dcbernahme des Plans: 192.0.2.1 ist belegt von 00:30:11:00:00:00 "
         "und von diesem Computer"},
        {"a reserved address of the mask",
         [&] {
             return planned({{0, u"192.0.2.255"}});
         },
         "Konflikt: 192.0.2.255 ist die Broadcast-Adresse seiner Maske 255.255.255.0"},
        {"outside the subnet the card was heard on, a warning",
         [&] {
             return planned({{0, u"10.0.0.5"}});
         },
         "Warnung: 10.0.0.5 liegt au\u00dferhalb des Subnetzes von 192.0.2.1/255.255.255.0, in "
         "dem die Karte geh\u00f6rt wurde: dieser Computer braucht dort eine Adresse, um sie zu "
         "erreichen"},
        {"a value that does not read, as typed in its cell",
         [&] {
             return planned({{0, u"192.0.2.\u00e4"}});
         },
         "Konflikt: Neue IP: '192.0.2.\u00e4' ist keine IPv4-Adresse in Punktschreibweise"},
        {"a MAC no plan can name, with the reason the value cannot be sent",
         [&] {
             // A tick alone is enough for this conflict, with no cell edited: the control
             // character stands in the MAC that the card reported.
             auto lab = lab_of(u"02-00\u0001-0A");
             lab->Tick({0});
             return lab->controls.Cell(CommissionColumn::Result, 0);
         },
         "Konflikt: MAC: enth\u00e4lt ein Steuerzeichen, daher kann kein Plan diese Karte nennen: "
         "Haken entfernen"},
        {"a MAC planned twice",
         [&] {
             return opened("mac,ip\n00:30:11:00:00:01,192.0.2.20\n00:30:11:00:00:01,192.0.2.21\n");
         },
         "Der Plan kann nicht gelesen werden: Zeile 3, Spalte mac: MAC 00:30:11:00:00:01 ist "
         "erneut geplant (zuerst in Zeile 2). Es wurde nichts ge\u00e4ndert."},
        {"a reading error at its line and column",
         [&] { return opened("mac,ip\n00:30:11:00:00:01,192.0.2.300\n"); },
         "Der Plan kann nicht gelesen werden: Zeile 2, Spalte ip: '192.0.2.300' ist keine "
         "IPv4-Adresse in Punktschreibweise. Es wurde nichts ge\u00e4ndert."},
        {"a reading error at a character, with its hint", [&] { return opened("mac;ip\n"); },
         "Der Plan kann nicht gelesen werden: Zeile 1, Spalte 1: unbekannte Spalte 'mac;ip' (ein "
         "Plan hat mac, ip, mask, gateway, dhcp, hostname, dns1, dns2); Zellen werden durch ',' "
         "getrennt. Es "
         "wurde nichts ge\u00e4ndert."},
        {"a skipped address and why",
         [&] {
             return filled({{StripField::FirstAddress, "192.0.2.1"}});
         },
         "\u00dcbersprungen: 192.0.2.1 geh\u00f6rt diesem Computer"},
        {"a range too small",
         [&] {
             // The range starts at .255, which is the broadcast address under this mask, so it has
             // one address and none of them is free.
             return filled(
                 {{StripField::FirstAddress, "192.0.2.255"}, {StripField::Mask, "255.255.255.0"}});
         },
         "der Bereich 192.0.2.255-192.0.2.255 hat 0 freie Adressen f\u00fcr 1 Karte"},
        {"a host name pattern that does not read",
         [&] {
             return filled(
                 {{StripField::FirstAddress, "192.0.2.10"}, {StripField::HostNames, "a}"}});
         },
         "Hostnamen: Hostnamen-Muster: '}' bei Zeichen 2 schlie\u00dft keinen Platzhalter"},
        {"a watch's refusal of a new card",
         [&] {
             // The only case that needs a running watch. It assigns addresses to new cards from
             // the same empty range as above, and a fourth card appears while the watch pauses.
             auto lab = lab_of();
             lab->controls.assign = true;
             lab->controls.strip = {{StripField::FirstAddress, "192.0.2.255"},
                                    {StripField::Mask, "255.255.255.0"}};
             lab->on_pause = [&lab = *lab] {
                 // The size check adds the card once: after the first pause there are 4 cards, and
                 // later pauses change nothing.
                 if (lab.segment.cards.size() == 3)
                     lab.segment.cards.push_back(Card(u"00:30:11:00:00:09", u"192.0.2.99", u""));
             };
             lab->controls.on_messages = [&lab = *lab] {
                 // Row 3 does not exist until the new card has been heard, so its cell is read
                 // only when there are four rows.
                 const std::string result = lab.controls.rows.size() == 4
                                                ? lab.controls.Cell(CommissionColumn::Result, 3)
                                                : "";
                 // The row may first say that the card is new, in a text that starts with "neu".
                 // The watch is stopped at the first other result, which is the refusal that the
                 // case wants to see.
                 if (lab.form->watching() && !result.empty() && !result.starts_with("neu"))
                     lab.form->Watch_BClick();
             };
             lab->form->Watch_BClick();
             return lab->controls.Cell(CommissionColumn::Result, 3);
         },
         "nicht zugewiesen: der Bereich 192.0.2.255-192.0.2.255 hat 0 freie Adressen f\u00fcr 1 "
         "Karte"},
        {"a card the plan names that no card reported, with the hint",
         [&] {
             // Bypasses the form's buttons: the problem comes from the library's check and is
             // translated by LibraryWords directly. The plan writes the MAC with hyphens and the
             // card reports it with colons, and since MACs are compared exactly, the card counts
             // as not heard and the hint offers the other spelling.
             auto lab = lab_of();
             const commission::PlanCheck check =
                 commission::CheckPlan(commission::ReadPlan("mac\n00-30-11-00-00-00\n"),
                                       commission::ScanLan(lab->segment.MakeLan()));
             return ToUtf8(LibraryWords(check.problems.at(0).message.phrase()));
         },
         "keine Karte meldete die MAC 00-30-11-00-00-00 (MACs werden genau verglichen: war "
         "00:30:11:00:00:00 gemeint?)"},
    };
    // Must stand before the loop, as each case builds its lab and its texts inside the call to
    // shown().
    SetLanguage("de");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proves);
        EXPECT_EQ(c.shown(), c.german);
    }
    SetLanguage("en");
}

} // namespace
} // namespace norvane
