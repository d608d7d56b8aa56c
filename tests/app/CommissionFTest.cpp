/*
 * Drives the commissioning window against a FakeSegment, mostly from the keyboard. Each test scans
 * the segment, hands the scan and a second MakeLan result to the window and then reads the outcome
 * from the window's own controls. The window has to be shown and active before any key is sent,
 * since AltKey aims at whichever widget has the focus at that moment. Filling, applying and cell
 * editing may finish after the key call has returned, so the tests wait for a cell to gain text
 * before they check the rest.
 */
#include "Commission_Form.h"
#include "FakeSegment.h"
#include "IPAddressControl.h"
#include "Typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using norvane::CommissionColumn;
using norvane::commission::testing::Card;
using norvane::commission::testing::FakeSegment;

// A cell without an item and a cell with empty text both give an empty string, so a wait for a
// non-empty cell also works before the item exists.
QString Cell(const TCommissionF& window, CommissionColumn column, int row) {
    const QTableWidgetItem* item = window.Cards_List->item(row, static_cast<int>(column));
    return item == nullptr ? QString() : item->text();
}

void AltKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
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
    // The first space ticks row 0, two steps down lead past row 1, and the second space ticks row
    // 2. Row 1 stays unticked to show that such a card is left alone.
    window.Cards_List->setCurrentCell(0, 1);
    Type(" ");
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
    // Addresses go to the ticked rows alone: row 0 gets .10, row 1 nothing and row 2 .11. {n}
    // counts the same way, so row 2, the second ticked card, becomes press-2.
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 0), "192.0.2.10");
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 1), "");
    EXPECT_EQ(Cell(window, CommissionColumn::NewIp, 2), "192.0.2.11");
    EXPECT_EQ(Cell(window, CommissionColumn::HostName, 2), "press-2");
    ASSERT_TRUE(window.Apply_B->isEnabled());

    AltKey(Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Cell(window, CommissionColumn::Result, 0).isEmpty(); }, 10000));
    // One command for each of the two ticked cards; row 1 must cause none and keep an empty
    // result.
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

} // namespace
