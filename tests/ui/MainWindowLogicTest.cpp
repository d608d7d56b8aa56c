/*
 * Tests the main window's logic without a screen or a network. Replies queued in the fake network
 * come back through a scan, and the logic shows them by calls on FakeMainWindow, which keeps the
 * window's state as plain fields. Window and network write to one shared log, so a test can check
 * the order of calls across both. Scans run inside the click that starts them; to act in the
 * middle of one, a test sets `on_events`, which the window runs when the logic lets events
 * through.
 */
#include "MainWindowLogic.h"

#include "ConfigForm.h"
#include "ConfigureCommand.h"
#include "CycleFakes.h"
#include "WindowCards.h"
#include "WireEncoding.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace norvane {
namespace {

using testing::ConfigureSenders;
using testing::FakeNetwork;
using testing::Log;
using testing::Reply;

using testing::Act;
using testing::CardReply;
using testing::CardReplyWithType;
using testing::CardText;
using testing::ClickDuringScan;
using testing::CLICKS_DURING_SCAN;
using testing::FormulasIn;
using testing::FourCards;
using testing::HostileCell;
using testing::HostileCellsInReplies;

// The one address the fixture's network starts with, and the one on which CardsAnswer queues its
// replies.
const std::string LOCAL = "192.0.2.1";

// A front-end's window as plain state; the calls that matter for order go to the shared log.
class FakeMainWindow : public MainWindowControls {
public:
    explicit FakeMainWindow(Log& log) : log_(log) {}

    void SetButtonVisible(MainButton button, bool visible) override { buttons[button] = visible; }
    void SetGridRowCount(int rows) override { row_count = rows; }
    void SetGridCell(int column, int row, const std::u16string& text) override {
        cells[{column, row}] = text;
    }
    void SetCurrentRow(int row) override { current_row = row; }

    // Lowering the row count does not erase `cells`, so text left from a longer list is hidden
    // here by the count. It would show again if the count grew and the logic did not overwrite it.
    std::u16string GridCell(int column, int row) const {
        if (row >= row_count)
            return {};
        const auto found = cells.find({column, row});
        return found == cells.end() ? std::u16string() : found->second;
    }
    void SetStatusTimerEnabled(bool enabled) override { timer = enabled; }
    void SetProgressBarVisible(bool visible) override { bar_visible = visible; }
    int ProgressPosition() const override { return position; }
    void SetProgressPosition(int value) override { position = value; }
    void ProcessMessages() override {
        ++events;
        if (on_events) {
            // One action per point where events run, as one click is handled once.
            const std::function<void()> action = std::move(on_events);
            // Cleared before the call, not after it: the action may set `on_events` again, as
            // OnceListed does, and that must not be wiped out. It also keeps an action that starts
            // another round of events from running itself again.
            on_events = nullptr;
            action();
        }
    }
    void Refresh() override { log_.push_back("refresh"); }
    int ShowConfigureDialog(Anybus& entry) override {
        log_.push_back("dialog on " + std::string(entry.mac.begin(), entry.mac.end()));
        // Without a dialog set, the answer is Cancel, so a test that only wants to see the dialog
        // open causes no sending. A dialog that is set works on the entry by reference, so its
        // edits reach the logic.
        return dialog ? dialog(entry) : RESULT_CANCEL;
    }
    void ShowHelp() override { log_.push_back("help"); }
    bool OpenUrl(const std::u16string& url) override {
        log_.push_back("open " + std::string(url.begin(), url.end()));
        return url_opens;
    }
    void ShowBrowserError() override { log_.push_back("Browser Error"); }
    void CloseWindow() override {
        log_.push_back("close asked");
        // Asks the logic first, as a real window does before it closes. A refused request
        // therefore leaves "close asked" in the log without "closed".
        if (logic->CloseQuery())
            log_.push_back("closed");
    }

    // A button that was never set counts as hidden.
    bool Visible(MainButton button) const {
        const auto found = buttons.find(button);
        return found != buttons.end() && found->second;
    }
    // Joins the seven cells with "|"; row 0 is the header, so the first card is in row 1.
    std::u16string Row(int row) const {
        std::u16string text;
        for (int column = 0; column < 7; ++column)
            text += (column ? u"|" : u"") + GridCell(column, row);
        return text;
    }

    // Filled in by the fixture's SetUp, because the logic takes the window in its constructor and
    // so is built after it. CloseWindow needs it set.
    MainWindowLogic* logic = nullptr;
    std::map<MainButton, bool> buttons;
    int row_count = 0;
    int current_row = -1; // the highlighted row; 0 for none
    std::map<std::pair<int, int>, std::u16string> cells;
    bool timer = false;
    // Starts as true, so that finding it false after set-up shows that the logic hid the bar.
    bool bar_visible = true;
    int position = 0;
    int events = 0;
    std::function<void()> on_events;
    std::function<int(Anybus&)> dialog;
    bool url_opens = true;

private:
    Log& log_;
};

class MainWindowLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.logic = &logic;
        logic.Initialise();
    }

    // Adds to whatever is still queued. A scan uses its replies up, so each later scan needs its
    // own call.
    void CardsAnswer(const std::vector<std::u16string>& replies) {
        for (const std::u16string& reply : replies)
            network.script[LOCAL].push_back(Reply(reply));
    }

    // What the grid does when the user clicks a row: it highlights it and calls the handler.
    void Click(int row) {
        // The highlight moves before the handler runs, so the logic can still take it away from a
        // row it does not select.
        window.current_row = row;
        logic.StringGrid1SelectCell(0, row);
    }

    // Runs `action` at the first point where events run once the scan has listed `cards` cards.
    void OnceListed(std::size_t cards, std::function<void()> action) {
        // An event point uses `on_events` up, so the function arms itself again until enough cards
        // are listed. `action` is copied, but what it refers to must live until the scan ends. If
        // the number is never reached, it stays armed for a later scan.
        window.on_events = [this, cards, action] {
            if (logic.heard_on().size() < cards)
                OnceListed(cards, action);
            else
                action();
        };
    }

    // The state each cycle has to leave behind, also when it ends in an exception. The four signs
    // are separate pieces of state, so all are checked.
    bool Idle() const {
        return window.Visible(MainButton::Scan) && !window.timer && !window.bar_visible &&
               !logic.scanning();
    }

    // Compares whole lines, so a search for the beginning of a line needs its own predicate.
    long Count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }

    // The order of these members matters: network and window hold the log, and the logic holds the
    // window and uses the network. Built last, the logic is also destroyed first.
    Log log;
    FakeNetwork network{log, {LOCAL}};
    FakeMainWindow window{log};
    // The pause is logged and not waited for, which keeps the tests fast and lets them check where
    // in the cycle it falls.
    MainWindowLogic logic{window, network.AsNetwork(),
                          [this](int ms) { log.push_back("pause " + std::to_string(ms)); }};
};

// The grid has two rows even without cards: the header and one empty row, whose seven empty cells
// leave just the six separators.
TEST_F(MainWindowLogicTest, IsBuiltWithTheHeaderAndOneEmptyRow) {
    EXPECT_EQ(window.row_count, 2);
    EXPECT_EQ(window.Row(0), u"IP|SN|GW|DHCP|Version|Type|MAC");
    EXPECT_EQ(window.Row(1), u"||||||");
    EXPECT_FALSE(window.Visible(MainButton::Edit));
    EXPECT_FALSE(window.Visible(MainButton::View));
    EXPECT_FALSE(window.bar_visible);
    EXPECT_FALSE(logic.row_selected());
}

TEST_F(MainWindowLogicTest, ScanListsCardsInArrivalOrderAndSelectsTheFirst) {
    CardsAnswer(
        {CardReply(2, u"192.0.2.12"), u"not a reply", CardReply(1), CardReply(2, u"192.0.2.99")});
    logic.FormShow();
    EXPECT_EQ(window.row_count, 3);
    EXPECT_EQ(window.Row(1), u"192.0.2.12|255.255.255.0|192.0.2.1|OFF|3.02|EtherNet/IP|"
                             u"02-00-00-00-00-02");
    EXPECT_EQ(window.Row(2).substr(0, 10), u"192.0.2.10");
    EXPECT_TRUE(logic.row_selected());
    // The index counts cards from 0, while grid rows count the header too, so index 0 is row 1.
    EXPECT_EQ(logic.selected_index(), 0);
    EXPECT_TRUE(window.Visible(MainButton::Edit));
    EXPECT_TRUE(window.Visible(MainButton::View));
    EXPECT_TRUE(Idle());
}

// Copy: the selected card's row, each cell guarded for a spreadsheet, whatever the card sent.
TEST_F(MainWindowLogicTest, CopyGivesTheSelectedRowGuardedCellByCell) {
    EXPECT_EQ(logic.CopiedRow(), std::nullopt);
    const std::vector<HostileCell> cells = HostileCellsInReplies();
    // A list of samples that came back empty or cut short would let the loops below pass with
    // little or nothing checked.
    ASSERT_GE(cells.size(), 15u);
    // Each sample gets a card number of its own; replies from one card would be merged into a
    // single row.
    for (std::size_t i = 0; i < cells.size(); ++i)
        CardsAnswer({CardReplyWithType(static_cast<int>(i + 1), CardText(cells[i].value))});
    logic.FormShow();
    ASSERT_EQ(logic.heard_on().size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(cells[i].name);
        const int row = static_cast<int>(i + 1);
        // The grid shows the text just as the card sent it; only the copied text is guarded.
        ASSERT_EQ(window.GridCell(5, row), CardText(cells[i].value));
        Click(row);
        const std::optional<std::string> copied = logic.CopiedRow();
        ASSERT_TRUE(copied);
        const std::u16string mac = window.GridCell(6, row);
        EXPECT_EQ(*copied, "192.0.2.10\t255.255.255.0\t192.0.2.1\tOFF\t3.02\t" + cells[i].pasted +
                               "\t" + std::string(mac.begin(), mac.end()));
        EXPECT_EQ(FormulasIn(*copied), std::vector<std::string>{});
    }
    // The row below the last card holds none, so clicking it drops the selection that the loop
    // left.
    Click(static_cast<int>(cells.size()) + 1);
    EXPECT_EQ(logic.CopiedRow(), std::nullopt) << "a row without a card";
}

TEST_F(MainWindowLogicTest, ScanWithoutCardsLeavesNothingToEditOrView) {
    logic.Scan_BClick();
    EXPECT_EQ(window.row_count, 2);
    EXPECT_TRUE(Idle());
    // Row 1 exists in the grid but holds no card, so clicking it selects nothing, and Edit and
    // View must then do nothing.
    logic.StringGrid1SelectCell(0, 1);
    logic.StringGrid1DblClick();
    logic.view_BClick();
    EXPECT_FALSE(logic.row_selected());
    EXPECT_FALSE(window.Visible(MainButton::Edit));
    EXPECT_FALSE(window.Visible(MainButton::View));
    EXPECT_EQ(Count("dialog on 02-00-00-00-00-01"), 0);
    EXPECT_TRUE(std::none_of(log.begin(), log.end(),
                             [](const std::string& line) { return line.starts_with("open"); }));
}

// The first scan leaves the third card selected, with index 2. The second scan must drop that
// before a reply arrives, or Edit and View would act on a card of the old list.
TEST_F(MainWindowLogicTest, NewScanClearsTheSelectionBeforeItsFirstReply) {
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    logic.Scan_BClick();
    logic.StringGrid1SelectCell(0, 3);
    EXPECT_EQ(logic.selected_index(), 2);
    CardsAnswer({CardReply(4)});
    // Left empty if no events ran during the scan; an empty optional is not equal to false, so the
    // checks below would fail then too.
    std::optional<bool> selected_during, edit_during, view_during;
    window.on_events = [&] {
        selected_during = logic.row_selected();
        edit_during = window.Visible(MainButton::Edit);
        view_during = window.Visible(MainButton::View);
    };
    logic.Scan_BClick();
    EXPECT_EQ(selected_during, false);
    EXPECT_EQ(edit_during, false);
    EXPECT_EQ(view_during, false);
    EXPECT_EQ(logic.selected_index(), 0);
    EXPECT_EQ(window.row_count, 2);
    EXPECT_EQ(window.Row(1).substr(0, 10), u"192.0.2.10");
}

TEST_F(MainWindowLogicTest, DuringAScanASelectionShowsViewButEditWaitsForTheEnd) {
    CardsAnswer({CardReply(1), CardReply(2)});
    // Both start at the opposite of what is expected, so a hook that never ran would fail the
    // test.
    bool edit_after_selection = true;
    bool view_after_selection = false;
    window.on_events = [&] {
        logic.StringGrid1SelectCell(0, 1);
        edit_after_selection = window.Visible(MainButton::Edit);
        view_after_selection = window.Visible(MainButton::View);
        // The dialog would answer OK, so only the logic's refusal to open it during the scan keeps
        // a command from being sent.
        window.dialog = [](Anybus&) { return RESULT_OK; };
        logic.StringGrid1DblClick();
    };
    logic.Scan_BClick();
    EXPECT_FALSE(edit_after_selection);
    EXPECT_TRUE(view_after_selection);
    EXPECT_EQ(Count("dialog on 02-00-00-00-00-01"), 0);
    EXPECT_TRUE(window.Visible(MainButton::Edit));
}

// Edit and View act on the card whose row is highlighted: at a scan's end that is row 1, however
// the user clicked during it.
TEST_F(MainWindowLogicTest, AfterAScanTheHighlightedRowIsTheCardThatEditAndViewActOn) {
    for (const ClickDuringScan& c : CLICKS_DURING_SCAN) {
        SCOPED_TRACE(c.name);
        CardsAnswer(FourCards());
        // A value of 0 means no click. Otherwise the click waits until all four cards are listed,
        // so the clicked row does hold a card.
        if (c.clicked != 0)
            OnceListed(4, [&] { Click(c.clicked); });
        logic.Scan_BClick();
        ASSERT_EQ(window.row_count, 5);

        EXPECT_TRUE(logic.row_selected());
        EXPECT_EQ(window.current_row, logic.selected_index() + 1);
        // Leaves only what Edit or View logs, which can then be compared as a whole.
        log.clear();
        if (c.act == Act::Edit)
            logic.StringGrid1DblClick();
        else
            logic.view_BClick();
        EXPECT_EQ(log, Log{c.act == Act::Edit ? "dialog on 02-00-00-00-00-01"
                                              : "open http://192.0.2.11"});
        EXPECT_EQ(window.current_row, 1);
    }
}

TEST_F(MainWindowLogicTest, NoRowIsHighlightedWhileNoCardIsSelected) {
    CardsAnswer({CardReply(1), CardReply(2), CardReply(3)});
    logic.Scan_BClick();
    Click(3);
    ASSERT_EQ(window.current_row, 3);

    // The scan starts with no card selected: the highlight goes with it.
    std::optional<int> highlighted_at_start;
    // Reads the highlight at the first event point of the new scan, before its card is listed. Row
    // 3 was highlighted until then.
    window.on_events = [&] { highlighted_at_start = window.current_row; };
    network.script[LOCAL] = {Reply(CardReply(1), 200)};
    logic.Scan_BClick();
    EXPECT_EQ(highlighted_at_start, 0);

    // The empty row clicked before the first card: the card listed in it is not highlighted
    // while it is not selected.
    std::optional<int> highlighted_with_the_card;
    // Two steps in one scan: the first event point clicks the still empty row 1, and the action
    // armed there reads the highlight once a card has filled that row. It is 0 at that point and 1
    // only when the scan has ended and selected the card.
    window.on_events = [&] {
        Click(1);
        OnceListed(1, [&] { highlighted_with_the_card = window.current_row; });
    };
    network.script[LOCAL] = {Reply(CardReply(1), 200)};
    logic.Scan_BClick();
    EXPECT_EQ(highlighted_with_the_card, 0);
    EXPECT_EQ(window.current_row, 1);

    // No card found: nothing stays highlighted.
    Click(1);
    // No reply is queued for this scan, so it finds no card and the highlight from the click has
    // to go.
    logic.Scan_BClick();
    EXPECT_FALSE(logic.row_selected());
    EXPECT_EQ(window.current_row, 0);
}

// A card is a card whatever its cells show: one whose reply carries an empty IP is selected,
// edited and viewed, and its page cannot be opened.
TEST_F(MainWindowLogicTest, ACardWithAnEmptyIpIsSelectedEditedAndViewed) {
    CardsAnswer({CardReply(1, u""), CardReply(2)});
    logic.Scan_BClick();
    ASSERT_EQ(window.GridCell(0, 1), u"");
    EXPECT_TRUE(logic.row_selected());
    EXPECT_TRUE(window.Visible(MainButton::Edit));
    EXPECT_TRUE(window.Visible(MainButton::View));

    // Selecting the other card first makes the selection of row 1 come from a click and not from
    // the end of the scan.
    Click(2);
    Click(1);
    EXPECT_EQ(logic.selected_index(), 0);
    log.clear();
    logic.StringGrid1DblClick();
    logic.view_BClick();
    // With an empty address the error is shown at once: there is no "open" line, so no page was
    // asked for.
    EXPECT_EQ(log, (Log{"dialog on 02-00-00-00-00-01", "Browser Error"}));
}

// The inner click comes at an event point of the outer scan. A second scan would bind the address
// again, so one "bind" line shows that it was ignored.
TEST_F(MainWindowLogicTest, NoScanStartsInsideAnother) {
    CardsAnswer({CardReply(1)});
    window.on_events = [&] { logic.Scan_BClick(); };
    logic.Scan_BClick();
    EXPECT_EQ(Count("bind " + LOCAL), 1);
    EXPECT_TRUE(Idle());
}

TEST_F(MainWindowLogicTest, SetSendsTheEditedEntryPausesAndScansAgain) {
    CardsAnswer({CardReply(1)});
    logic.FormShow();
    log.clear();
    std::u16string command;
    window.dialog = [&](Anybus& entry) {
        entry.ip = u"192.0.2.77";
        entry.hn = u"press-7";
        // The expected command is built from the entry as the dialog leaves it, so the test does
        // not repeat the command's text by hand.
        command = BuildConfigureCommand(entry);
        return RESULT_OK;
    };
    // Queued before the double click, because the second scan runs inside that call.
    CardsAnswer({CardReply(1, u"192.0.2.77")});
    logic.StringGrid1DblClick();
    // The sending endpoint is released before the pause, and the scan then makes one of its own.
    // Only this beginning of the log is compared; what the scan logs afterwards is left open.
    const Log expected_start = {"dialog on 02-00-00-00-00-01",
                                "create",
                                "bind " + LOCAL,
                                "broadcast " + EncodeWireText(command) + " :3250",
                                "release",
                                "refresh",
                                "pause 1000",
                                "create",
                                "bind " + LOCAL};
    // Without this check, a shorter log would make the range below run past its end.
    ASSERT_GE(log.size(), expected_start.size());
    EXPECT_EQ(Log(log.begin(), log.begin() + expected_start.size()), expected_start);
    EXPECT_EQ(window.Row(1).substr(0, 10), u"192.0.2.77");
    EXPECT_TRUE(logic.row_selected());
    EXPECT_TRUE(Idle());
}

TEST_F(MainWindowLogicTest, CancelSendsNothingAndChangesNothing) {
    CardsAnswer({CardReply(1)});
    logic.FormShow();
    // A copy, so a change made to the logic's own entry would show in the comparison below.
    const Anybus before = logic.devices()[0];
    log.clear();
    window.dialog = [](Anybus&) { return RESULT_CANCEL; };
    logic.StringGrid1DblClick();
    EXPECT_EQ(log, (Log{"dialog on 02-00-00-00-00-01"}));
    EXPECT_EQ(logic.devices()[0], before);
    EXPECT_TRUE(logic.row_selected());
}

// The card answers on the second address only, so that is the one it was heard on. Without a
// password the command goes out from both addresses; with one, or with a password change, only
// from the second. The third case has an empty password, so the change flag alone is enough to
// restrict the sending.
TEST_F(MainWindowLogicTest, APasswordGoesOnlyFromTheAddressTheCardWasHeardOn) {
    struct Case {
        const char* name;
        std::u16string password;
        bool change_password;
        std::vector<std::string> sources;
    };
    const std::string PLANT = "192.0.2.129";
    const Case cases[] = {
        {"no password: from every address", u"", false, {LOCAL, PLANT}},
        {"the current password", u"secret", false, {PLANT}},
        {"a new password", u"", true, {PLANT}},
    };
    network.addresses = {LOCAL, PLANT};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        network.script[PLANT] = {Reply(CardReply(1))};
        logic.Scan_BClick();
        ASSERT_EQ(logic.heard_on(), std::vector<std::string>{PLANT});
        window.dialog = [&](Anybus& entry) {
            entry.pswd = row.password;
            entry.change_password = row.change_password;
            return RESULT_OK;
        };
        log.clear();
        logic.StringGrid1DblClick();
        EXPECT_EQ(ConfigureSenders(log), row.sources);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(MainWindowLogicTest, ACycleThatFailsGivesTheEntryBackAndLeavesTheWindowIdle) {
    struct Case {
        const char* name;
        std::u16string password;
        bool address_gone; // the plant's cable is out when "Set" is pressed
        bool send_fails;   // the first endpoint made after "Set" cannot send
        std::size_t made;  // endpoints made after "Set"
    };
    const std::string PLANT = "192.0.2.129";
    const Case cases[] = {
        {"a send fails", u"", false, true, 1},
        {"a password whose address is gone: nothing is sent", u"secret", true, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Address list and failure setting are put back for each case, since the case before may
        // have changed them.
        network.addresses = {LOCAL, PLANT};
        network.failing_broadcast = -1;
        network.script[PLANT] = {Reply(CardReply(1))};
        logic.Scan_BClick();
        const Anybus before = logic.devices()[0];
        // Taken away after the scan, so the logic still remembers an address that the network no
        // longer has.
        if (row.address_gone)
            network.addresses = {LOCAL};
        // The count of endpoints made so far is the number of the next one, so the scan just
        // finished is unaffected and the first send after "Set" fails.
        if (row.send_fails)
            network.failing_broadcast = network.endpoints_created;
        window.dialog = [&](Anybus& entry) {
            entry.ip = u"10.0.0.1";
            entry.hn = u"press-9";
            entry.pswd = row.password;
            return RESULT_OK;
        };
        log.clear();
        EXPECT_THROW(logic.StringGrid1DblClick(), TransportError);
        EXPECT_EQ(static_cast<std::size_t>(Count("create")), row.made);
        // The dialog has changed address, host name and password in the entry it was given; after
        // a failure none of that may remain in the list.
        EXPECT_EQ(logic.devices()[0], before);
        EXPECT_TRUE(Idle());
        EXPECT_TRUE(window.Visible(MainButton::Edit));
        // The cycle is over: "Edit" opens the dialog again.
        window.dialog = nullptr;
        logic.StringGrid1DblClick();
        // One line is from the edit that failed and one from the edit after it.
        EXPECT_EQ(Count("dialog on 02-00-00-00-00-01"), 2);
    }
}

TEST_F(MainWindowLogicTest, FailedScanLeavesTheWindowIdleForTheNextScan) {
    // This entry makes the scan end in a TransportError in place of a reply.
    network.script[LOCAL].push_back({{}, false, true});
    EXPECT_THROW(logic.Scan_BClick(), TransportError);
    EXPECT_TRUE(Idle());
    CardsAnswer({CardReply(1)});
    logic.Scan_BClick();
    EXPECT_EQ(window.Row(1).substr(0, 10), u"192.0.2.10");
    EXPECT_TRUE(logic.row_selected());
}

// The close request comes from inside a running cycle, where it is refused but kept. When the
// cycle has ended, the logic asks the window to close, and this time CloseQuery agrees.
TEST_F(MainWindowLogicTest, CloseAskedDuringACycleHappensWhenTheCycleReturns) {
    struct Case {
        const char* name;
        bool in_configure_cycle;
    };
    for (const Case row : {Case{"scan", false}, Case{"configure cycle", true}}) {
        SCOPED_TRACE(row.name);
        log.clear();
        CardsAnswer({CardReply(1), CardReply(2)});
        bool refused = false;
        // Notes in the log where the request came, so the checks below can tell what happened
        // after it.
        const auto ask_close = [&] {
            refused = !logic.CloseQuery();
            log.push_back("exit pressed");
        };
        if (row.in_configure_cycle) {
            logic.Scan_BClick();
            CardsAnswer({CardReply(1), CardReply(2)});
            // The request is armed only when the dialog is answered, so it falls in the configure
            // cycle and not in the scan that first lists the cards.
            window.dialog = [&](Anybus&) {
                window.on_events = ask_close;
                return RESULT_OK;
            };
            logic.StringGrid1DblClick();
        } else {
            window.on_events = ask_close;
            logic.Scan_BClick();
        }
        EXPECT_TRUE(refused);
        // The close comes once, after the last reply of the cycle's scan.
        EXPECT_EQ(Count("closed"), 1);
        EXPECT_EQ(log.back(), "closed");
        const auto pressed = std::find(log.begin(), log.end(), "exit pressed");
        // An endpoint released after the request shows that the cycle went on to its orderly end
        // before the window closed.
        EXPECT_NE(std::find(pressed, log.end(), "release"), log.end());
        EXPECT_TRUE(logic.CloseQuery());
    }
}

TEST_F(MainWindowLogicTest, ViewOpensTheSelectedCardsPageOrShowsTheBrowserError) {
    CardsAnswer({CardReply(1), CardReply(2, u"192.0.2.12")});
    logic.FormShow();
    log.clear();
    logic.StringGrid1SelectCell(0, 2);
    logic.view_BClick();
    window.url_opens = false;
    logic.view_BClick();
    // Both clicks try to open the page; the error follows only the second, for which the window
    // reports failure.
    EXPECT_EQ(log, (Log{"open http://192.0.2.12", "open http://192.0.2.12", "Browser Error"}));
    EXPECT_TRUE(logic.row_selected());
}

TEST_F(MainWindowLogicTest, HelpIsShownFromAnyState) {
    CardsAnswer({CardReply(1)});
    // Asks for help in the middle of the scan; the call after the scan asks again with the window
    // idle, which makes two.
    window.on_events = [&] { logic.Contents1Click(); };
    logic.Scan_BClick();
    logic.Contents1Click();
    EXPECT_EQ(Count("help"), 2);
}

// A tick moves the bar by 10, so 570 becomes 580. From 990 the next step would reach 1000, and the
// bar starts again at 0.
TEST_F(MainWindowLogicTest, TimerTickShowsTheBarMovesItAndLetsEventsRun) {
    window.position = 570;
    const int events = window.events;
    logic.status_TimerTimer();
    EXPECT_TRUE(window.bar_visible);
    EXPECT_EQ(window.position, 580);
    // One tick lets events run exactly once.
    EXPECT_EQ(window.events, events + 1);
    window.position = 990;
    logic.status_TimerTimer();
    EXPECT_EQ(window.position, 0);
}

} // namespace
} // namespace norvane
