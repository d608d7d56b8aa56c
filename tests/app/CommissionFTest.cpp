/*
 * Drives a TCommissionF window by simulated keys, clicks and direct widget calls over a
 * FakeSegment, and checks what its table, buttons and fields then show. A test that needs rows
 * fills segment.cards before building the window, because the first rows come from the ScanLan
 * result passed to the constructor. A second Lan, made from the same segment, serves the window's
 * own work, so segment.commands can be counted afterwards. Tests that press access keys call
 * ShowActive first, since those keys go to the focused widget. Results that arrive later are
 * awaited with qWaitFor, which keeps events running.
 */
#include "CommissionRules.h"
#include "Commission_Form.h"
#include "FakeSegment.h"
#include "IPAddressControl.h"
#include "TextConversion.h"
#include "TickHeader.h"
#include "Typing.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

namespace {

using norvane::CommissionColumn;
using norvane::commission::testing::Card;
using norvane::commission::testing::FakeSegment;

// A cell without an item reads as empty text, so a wait can poll a cell that is not filled yet. An
// expected "" therefore holds for a missing item as well as for an empty one.
QString Cell(const TCommissionF& window, CommissionColumn column, int row) {
    const QTableWidgetItem* item = window.Cards_List->item(row, static_cast<int>(column));
    return item == nullptr ? QString() : item->text();
}

// The key goes to whichever widget has the focus and Qt matches it against the shortcuts of that
// widget's window, so a shown, active window is a precondition: without one there is no focus
// widget to send to.
void AltKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
}

// Whether F2 on the cell opens an editor; one that opens is closed again, changing nothing.
bool EditorOpens(TCommissionF& window, int row, CommissionColumn column) {
    // F2 edits the current cell, so the cell is made current first.
    window.Cards_List->setCurrentCell(row, static_cast<int>(column));
    QTest::keyClick(window.Cards_List, Qt::Key_F2);
    // For a cell being edited, indexWidget gives its editor; null means that F2 was refused.
    QWidget* editor = window.Cards_List->indexWidget(
        window.Cards_List->model()->index(row, static_cast<int>(column)));
    if (editor != nullptr)
        QTest::keyClick(editor, Qt::Key_Escape);
    return editor != nullptr;
}

// Whether Space on the row and a click on its tick box each change its tick; each change is
// made again, so that the row ends as it was.
bool TickTakes(TCommissionF& window, int row) {
    QTableWidgetItem* tick = window.Cards_List->item(row, static_cast<int>(CommissionColumn::Tick));
    const Qt::CheckState before = tick->checkState();
    // The MAC cell is made current, not the tick's own, so that Space is tried as a key for the
    // whole row.
    window.Cards_List->setCurrentCell(row, static_cast<int>(CommissionColumn::Mac));
    QTest::keyClick(window.Cards_List, Qt::Key_Space);
    const bool by_key = tick->checkState() != before;
    // Pressed again only if the first press took, which puts the tick back to its old state before
    // the click is tried against the same value.
    if (by_key)
        QTest::keyClick(window.Cards_List, Qt::Key_Space);

    // The tick box has no widget of its own, so its place is asked of the style, from an option
    // that describes the cell as the view would draw it.
    QStyleOptionViewItem option;
    option.initFrom(window.Cards_List->viewport());
    option.rect = window.Cards_List->visualItemRect(tick);
    // Without this feature the style is not told that the cell has a check indicator to place.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box =
        window.Cards_List->style()
            ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, window.Cards_List)
            .center();
    // The option's rectangle came from visualItemRect, which is in viewport coordinates, so the
    // click goes to the viewport and not to the table around it.
    QTest::mouseClick(window.Cards_List->viewport(), Qt::LeftButton, {}, box);
    const bool by_click = tick->checkState() != before;
    if (by_click)
        QTest::mouseClick(window.Cards_List->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(by_key, by_click) << "Space and the click disagree on row " << row;
    return by_key;
}

TEST(CommissionFTest, CardsAreTickedFilledAndAppliedFromTheKeyboard) {
    FakeSegment segment;
    segment.cards = {Card(u"00:30:11:00:00:00", u"192.0.2.60", u""),
                     Card(u"00:30:11:00:00:01", u"192.0.2.61", u""),
                     Card(u"00:30:11:00:00:02", u"192.0.2.62", u"")};
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    ASSERT_TRUE(ShowActive(window));
    EXPECT_FALSE(window.Apply_B->isEnabled());

    AltKey(Qt::Key_C);
    ASSERT_EQ(QApplication::focusWidget(), window.Cards_List);
    window.Cards_List->setCurrentCell(0, 1);
    Type(" ");
    // Two steps down lead from row 0 to row 2, leaving row 1 unticked between them.
    QTest::keyClick(window.Cards_List, Qt::Key_Down);
    QTest::keyClick(window.Cards_List, Qt::Key_Down);
    Type(" ");
    AltKey(Qt::Key_I);
    Type("192.0.2.10");
    AltKey(Qt::Key_N);
    Type("press-{n}");
    AltKey(Qt::Key_F);
    // An access key clicks its button after the button has shown itself pressed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Cell(window, CommissionColumn::NewIp, 0).isEmpty(); },
                                10000));
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 0), "192.0.2.10");
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 1), "");
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 2), "192.0.2.11");
    EXPECT_EQ(Cell(window, CommissionColumn::HostName, 2), "press-2");
    ASSERT_TRUE(window.Apply_B->isEnabled());

    AltKey(Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Cell(window, CommissionColumn::Result, 0).isEmpty(); }, 10000));
    // One command for each ticked card; a third would mean that the unticked row was sent
    // something too.
    EXPECT_EQ(segment.commands.size(), 2u);
    EXPECT_EQ(Cell(window, CommissionColumn::Result, 0), "applied");
    EXPECT_EQ(Cell(window, CommissionColumn::Result, 1), "");
    EXPECT_EQ(Cell(window, CommissionColumn::Result, 2), "applied");
}

TEST(CommissionFTest, ACellTypedOverIsCheckedOnItsRow) {
    FakeSegment segment;
    segment.cards = {Card(u"00:30:11:00:00:00", u"192.0.2.60", u""),
                     Card(u"00:30:11:00:00:01", u"192.0.2.61", u"")};
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    ASSERT_TRUE(ShowActive(window));
    AltKey(Qt::Key_C);
    window.Cards_List->setCurrentCell(0, static_cast<int>(CommissionColumn::NewIp));
    Type(" ");
    QTest::keyClick(window.Cards_List, Qt::Key_F2);
    Type("192.0.2.61");
    // Sent to the focused widget, which is now the cell's editor, because Return must end the edit
    // there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The editor hands its text over once the Return key's event has been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Cell(window, CommissionColumn::NewIp, 0).isEmpty(); },
                                10000));
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 0), "192.0.2.61");
    EXPECT_EQ(window.Cards_List->item(0, 0)->checkState(), Qt::Checked);
    EXPECT_TRUE(Cell(window, CommissionColumn::Result, 0).startsWith("conflict: "))
        << Cell(window, CommissionColumn::Result, 0).toStdString();
    EXPECT_FALSE(window.Apply_B->isEnabled());
}

// The address entries ask for no height of their own; the row of them alone must not be squeezed.
TEST(CommissionFTest, TheStripsAddressEntriesAreAsTallAsItsLineEdits) {
    FakeSegment segment;
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    ASSERT_TRUE(ShowActive(window));
    // Step_Edit is the yardstick, being a plain line edit in the same strip. Heights are compared
    // after the window is shown, when the layout has given them out.
    const std::pair<const char*, QWidget*> entries[] = {
        {"First address", window.First_Edit}, {"Mask", window.Mask_Edit},
        {"Gateway", window.Gateway_Edit},     {"DNS 1", window.Dns1_Edit},
        {"DNS 2", window.Dns2_Edit},
    };
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        EXPECT_EQ(entry->height(), window.Step_Edit->height());
    }
}

// The shared layer's rule of which cells change, idle and while Apply waits: no editor opens and
// no tick is taken where it refuses, so that nothing typed can snap back.
TEST(CommissionFTest, CellsAreEditedAsTheSharedRuleSaysAndNoneWhileApplyWaits) {
    FakeSegment segment;
    segment.cards = {Card(u"00:30:11:00:00:00", u"192.0.2.60", u""),
                     Card(u"00:30:11:00:00:01", u"192.0.2.61", u"")};
    // Still restarting while the window is probed during the wait.
    segment.cards[0].restart_scans = 100;
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    ASSERT_TRUE(ShowActive(window));
    // Row 1 is probed, so row 0 stays free to be the one applied. The tick column is tried by
    // Space and click, the others by F2, and both helpers undo what they change, so the same probe
    // can run idle and again during the wait.
    const auto probe = [&window](std::map<CommissionColumn, bool>& found) {
        for (const norvane::testing::EditRule& rule : norvane::testing::EDIT_RULES)
            found[rule.column] = rule.column == CommissionColumn::Tick
                                     ? TickTakes(window, 1)
                                     : EditorOpens(window, 1, rule.column);
    };
    std::map<CommissionColumn, bool> idle;
    probe(idle);
    for (const norvane::testing::EditRule& rule : norvane::testing::EDIT_RULES) {
        SCOPED_TRACE(norvane::commission::ToUtf8(
            norvane::COMMISSION_COLUMNS[static_cast<std::size_t>(rule.column)].heading));
        EXPECT_EQ(idle[rule.column], rule.editable);
    }

    // A ticked row with a new address is enough to enable Apply; setting the items directly avoids
    // depending on the editing just probed.
    window.Cards_List->item(0, static_cast<int>(CommissionColumn::Tick))
        ->setCheckState(Qt::Checked);
    window.Cards_List->item(0, static_cast<int>(CommissionColumn::NewIp))->setText("192.0.2.10");
    ASSERT_TRUE(window.Apply_B->isEnabled());
    std::map<CommissionColumn, bool> waiting;
    bool probed = false;
    // Queued before the click on Apply, this runs as soon as the window handles events inside that
    // click, which is while it waits for row 0's card.
    QTimer::singleShot(0, &window, [&] {
        probed = true;
        probe(waiting);
        // Ends the wait, which the card's 100 restart scans would otherwise draw out.
        window.Stop_B->click();
    });
    window.Apply_B->click();
    // Guards the loop below: had the probe not run during the click, the map would be empty and
    // the loop would pass without checking a thing.
    ASSERT_TRUE(probed);
    for (const auto& [column, changed] : waiting)
        EXPECT_FALSE(changed) << norvane::commission::ToUtf8(
            norvane::COMMISSION_COLUMNS[static_cast<std::size_t>(column)].heading);
    // The refused keys and clicks must leave row 1 as it was, and row 0, whose wait was stopped,
    // says that its card has not been heard.
    EXPECT_EQ(window.Cards_List->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Cell(window, CommissionColumn::Result, 0), "not heard yet");
}

TEST(CommissionFTest, TheNewPasswordServesAsTheSharedRuleSays) {
    for (const norvane::testing::PasswordRule& rule : norvane::testing::PASSWORD_RULES) {
        SCOPED_TRACE(rule.proves);
        // A new segment and window for each rule, so that no tick or check box state carries over
        // from the one before.
        FakeSegment segment;
        // The two cards differ in their third argument, "secret" against empty, so which rows a
        // rule ticks decides what the password fields must do.
        segment.cards = {Card(u"00:30:11:00:00:00", u"192.0.2.60", u"secret"),
                         Card(u"00:30:11:00:00:01", u"192.0.2.61", u"")};
        TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                            segment.MakeLan());
        // Set by code, which works even while the check box is disabled, so a rule can combine a
        // checked box with any ticked rows.
        window.ChangePassword_CB->setChecked(rule.change_password);
        for (int row : rule.ticked)
            window.Cards_List->item(row, static_cast<int>(CommissionColumn::Tick))
                ->setCheckState(Qt::Checked);
        EXPECT_EQ(window.Password_Edit->isEnabled(), rule.password_enabled);
        EXPECT_EQ(window.ChangePassword_CB->isEnabled(), rule.password_enabled);
        EXPECT_EQ(window.NewPassword_Edit->isEnabled(), rule.new_password_enabled);
    }
}

TEST(CommissionFTest, TheHostNamesFieldShowsTheSharedPlaceholder) {
    FakeSegment segment;
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    EXPECT_EQ(window.HostNames_Edit->placeholderText(),
              QString::fromStdU16String(std::u16string(norvane::HOST_NAMES_PLACEHOLDER)));
}

// Cards powered on one by one while the window watches, from the keyboard: "Assign as they
// appear" and "Watch" by their access keys; each new row is ticked, filled and applied in turn,
// and "Stop Watching" (the same key) ends it.
TEST(CommissionFTest, WatchAssignsCardsAsTheyArePoweredOnFromTheKeyboard) {
    FakeSegment segment;
    segment.cards = {Card(u"00:30:11:00:00:00", u"192.0.2.60", u"")};
    norvane::commission::Lan lan = segment.MakeLan();
    // A card powered on before the pauses that follow scans 1, 3 and 5.
    lan.pause = [&segment, pause = lan.pause](int ms, std::stop_token stop) {
        const std::size_t powered = segment.cards.size() - 1;
        // With powered at 0, 1 and 2 the threshold is 1, 3 and 5 scans; at 3 no more cards are
        // added.
        if (powered < 3 && segment.scans >= 1 + 2 * static_cast<int>(powered)) {
            // The last digit is '1' plus the number already added, so the MACs end in 11, 12 and
            // 13. All three cards come up at the same address, 192.0.2.99.
            const std::u16string mac = u"00:30:11:00:00:1" + std::u16string(1, u'1' + powered);
            segment.cards.push_back(Card(mac.c_str(), u"192.0.2.99", u""));
        }
        pause(ms, stop);
    };
    // The first scan uses a plain Lan, so the window opens with one row; only its own scans run
    // the pause that adds cards.
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()), lan);
    ASSERT_TRUE(ShowActive(window));
    AltKey(Qt::Key_I);
    Type("192.0.2.100");
    AltKey(Qt::Key_N);
    Type("line-{n:02}");
    AltKey(Qt::Key_Y);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.Assign_CB->isChecked(); }, 10000));
    // The button's text changes while the window watches, so the caption kept here tells the two
    // states apart.
    const QString caption = window.Watch_B->text();
    const auto applied = [&] {
        return window.Cards_List->rowCount() == 4 &&
               Cell(window, CommissionColumn::Result, 3) == "applied";
    };
    bool watching = false;
    bool stopped = false;
    // The window's events run while it watches: its keys are heard, and Alt+W stops it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (window.Watch_B->text() != caption)
            watching = true;
        if (watching && !stopped && applied()) {
            // Set before the key is pressed, so that a later tick of the timer cannot press Alt+W
            // again and start a new watch.
            stopped = true;
            EXPECT_FALSE(window.Apply_B->isEnabled());
            EXPECT_FALSE(window.SaveResults_B->isEnabled());
            AltKey(Qt::Key_W);
        }
    });
    poll.start(10);
    AltKey(Qt::Key_W);
    // Both conditions are needed: the caption is also the old one before the watch starts, and
    // stopped is already true before the watch has ended.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stopped && window.Watch_B->text() == caption; }, 30000))
        << window.Status_Label->text().toStdString();
    EXPECT_TRUE(watching);
    // Rows 1 to 3 are the cards added by the pause. Row 3, for example, has the MAC ending in 13
    // and the name line-03, as {n:02} pads the number to two digits.
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(window, CommissionColumn::Mac, row),
                  QStringLiteral("00:30:11:00:00:1%1").arg(row));
        EXPECT_EQ(window.Cards_List->item(row, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(Cell(window, CommissionColumn::HostName, row),
                  QStringLiteral("line-0%1").arg(row));
        EXPECT_EQ(Cell(window, CommissionColumn::Result, row), "applied");
    }
    // The card present from the start was never ticked, so watching must leave it alone; it counts
    // among the 4 cards but not among the 3 new.
    EXPECT_EQ(Cell(window, CommissionColumn::Result, 0), "");
    EXPECT_EQ(window.Status_Label->text(), "Watched: 4 cards, 3 new, 3 assigned, 0 awaited");
    EXPECT_EQ(segment.commands.size(), 3u);
    EXPECT_TRUE(window.SaveResults_B->isEnabled());
}

// Fifty cards: the heading's box ticks and clears them all, Ctrl+A and Space do too, and a
// Shift click selects a range that Space ticks; the rows are as tall as their text.
TEST(CommissionFTest, ALongListIsTickedByTheHeadingOrBySpaceOnTheSelectedRows) {
    FakeSegment segment;
    // The MAC's last two characters are the card's number in decimal, so card 37 ends in 37 and no
    // two cards share a MAC.
    for (int card = 0; card < 50; ++card) {
        const std::u16string mac = u"00:30:11:00:01:" + std::u16string(1, u'0' + card / 10) +
                                   std::u16string(1, u'0' + card % 10);
        segment.cards.push_back(Card(mac.c_str(), u"192.0.2.60", u""));
    }
    TCommissionF window(nullptr, norvane::commission::ScanLan(segment.MakeLan()),
                        segment.MakeLan());
    ASSERT_TRUE(ShowActive(window));
    const auto ticked = [&] {
        int count = 0;
        for (int row = 0; row < window.Cards_List->rowCount(); ++row)
            count += window.Cards_List->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
        return count;
    };
    ASSERT_EQ(window.Cards_List->rowCount(), 50);
    const int row_height = window.Cards_List->rowHeight(0);
    // Bounds the row height from both sides: tall enough for the text, with at most 8 pixels to
    // spare.
    EXPECT_LE(row_height, window.fontMetrics().height() + 8);
    EXPECT_GE(row_height, window.fontMetrics().height());

    QWidget* heading = window.Cards_Heading->viewport();
    QTest::mouseClick(heading, Qt::LeftButton, {}, window.Cards_Heading->BoxRect().center());
    EXPECT_EQ(ticked(), 50);
    EXPECT_TRUE(window.Cards_Heading->Ticked());
    QTest::mouseClick(heading, Qt::LeftButton, {}, window.Cards_Heading->BoxRect().center());
    EXPECT_EQ(ticked(), 0);

    AltKey(Qt::Key_C);
    // Ctrl+A selects the rows and Space then sets all their ticks alike; the second Space clears
    // them.
    QTest::keyClick(window.Cards_List, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.Cards_List, Qt::Key_Space);
    EXPECT_EQ(ticked(), 50);
    EXPECT_TRUE(window.Cards_Heading->Ticked());
    QTest::keyClick(window.Cards_List, Qt::Key_Space);
    EXPECT_EQ(ticked(), 0);

    // Rows 2 to 5 by a click and a Shift click, on their MAC cells.
    const auto at = [&](int row) {
        return window.Cards_List
            ->visualItemRect(window.Cards_List->item(row, static_cast<int>(CommissionColumn::Mac)))
            .center();
    };
    QTest::mouseClick(window.Cards_List->viewport(), Qt::LeftButton, {}, at(2));
    QTest::mouseClick(window.Cards_List->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(5));
    QTest::keyClick(window.Cards_List, Qt::Key_Space);
    // The range includes both ends: rows 2, 3, 4 and 5. With 4 of 50 ticked, the heading's own box
    // must not show as ticked.
    EXPECT_EQ(ticked(), 4);
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(window.Cards_List->item(row, 0)->checkState(), Qt::Checked) << row;
    EXPECT_FALSE(window.Cards_Heading->Ticked());
}

} // namespace
