/*
 * Drives a shown StringGrid with program calls and simulated mouse, keyboard and tooltip events,
 * and counts the signals that come out. Two row numberings meet here: the grid's own calls and
 * signals count the header as row 0, while the Qt calls underneath start at the first row below
 * it, so grid row 3 is Qt row 2. User actions are to emit SelectCell, program changes are not.
 */
#include "StringGrid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(300, 200);
        grid.SetRowCount(4);
        for (int row = 1; row < 4; ++row)
            grid.SetCells(0, row, QString::number(row));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint RowCentre(int row) const {
        // visualRect answers in viewport coordinates, which is why the clicks go to the viewport
        // and not to the grid.
        return grid.visualRect(grid.model()->index(row - 1, 0)).center();
    }

    // Declared before the spies, whose initialisers connect to its signals; members are built in
    // this order.
    StringGrid grid{2, 20, nullptr};
    QSignalSpy selections{&grid, &StringGrid::SelectCell};
    QSignalSpy double_clicks{&grid, &StringGrid::DblClick};
};

TEST_F(StringGridTest, RowZeroIsTheHeader) {
    grid.SetCells(1, 0, "Header");
    grid.SetCells(1, 2, "two");
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 0), "Header");
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Header");
    EXPECT_EQ(grid.Cells(1, 2), "two");
    EXPECT_EQ(grid.item(1, 1)->text(), "two");
    EXPECT_EQ(grid.Cells(1, 3), "");
}

TEST_F(StringGridTest, ChangesByTheProgramSelectNothing) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(3));
    // Drops the signal of the click above, so the count below covers the program's changes alone.
    selections.clear();
    grid.SetRowCount(2);
    grid.SetCells(0, 1, "changed");
    grid.SetRowCount(5);
    EXPECT_EQ(selections.count(), 0);
    // The current row follows the rows that are left, as the user sees it.
    EXPECT_EQ(grid.currentRow(), 0);
}

TEST_F(StringGridTest, TheProgramHighlightsARowOrNoneAndTheFocusChoosesNone) {
    grid.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(grid.currentRow(), -1);
    grid.SetCurrentRow(3);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    grid.SetCurrentRow(0);
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(selections.count(), 0);
    // With no row current, a key chooses the first.
    QTest::keyClick(&grid, Qt::Key_Down);
    ASSERT_EQ(selections.count(), 1);
    // Column first, then the row in grid numbering: Qt row 0 arrives as 1.
    EXPECT_EQ(selections[0], (QList<QVariant>{0, 1}));
}

TEST_F(StringGridTest, EveryClickAndKeyMoveSelectsByGridRow) {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(3));
    QTest::keyClick(&grid, Qt::Key_Up);
    // This lands below the last row and must add no fourth signal.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, {10, 150});
    ASSERT_EQ(selections.count(), 3);
    EXPECT_EQ(selections[0], (QList<QVariant>{0, 3}));
    EXPECT_EQ(selections[1], (QList<QVariant>{0, 3})) << "the current row clicked again";
    EXPECT_EQ(selections[2], (QList<QVariant>{0, 2}));
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
}

TEST_F(StringGridTest, DoubleClickAnywhereIsReported) {
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(2));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, {10, 150});
    QTest::mouseDClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(double_clicks.count(), 3);
}

TEST_F(StringGridTest, HintShowsOverCellsAndEmptyArea) {
    grid.setToolTip("hint");
    for (const QPoint place : {RowCentre(1), QPoint(10, 150)}) {
        // Without this the second place could pass on the text left by the first.
        QToolTip::hideText();
        QHelpEvent hover(QEvent::ToolTip, place, grid.viewport()->mapToGlobal(place));
        QApplication::sendEvent(grid.viewport(), &hover);
        EXPECT_EQ(QToolTip::text(), "hint");
    }
}

} // namespace
