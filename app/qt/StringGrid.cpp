/*
 * Translates between two ways of counting rows: callers count the header as row 0, while
 * QTableWidget keeps it outside its rows, so grid row 1 is table row 0. A user's choice is
 * reported from two places, currentCellChanged for the keyboard and mousePressEvent for clicks,
 * and pressing_ keeps a click from being reported twice. Row and data cell changes by the program
 * run with the grid's signals blocked.
 */
#include "StringGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

StringGrid::StringGrid(int columns, int row_height, QWidget* parent)
    : QTableWidget(0, columns, parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the grid for the next control of the form instead of going from cell to
    // cell.
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setMinimumSectionSize(row_height);
    rows->setDefaultSectionSize(row_height);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsMovable(false);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(row_height);
    // Double clicks on the header are delivered to its viewport and not to the grid, so
    // eventFilter picks them up there.
    header->viewport()->installEventFilter(this);
    // SetCells counts on an item in every header cell, so they are all made here.
    for (int column = 0; column < columns; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && !pressing_)
            emit SelectCell(column, row + 1);
    });
}

int StringGrid::RowCount() const {
    return rowCount() + 1;
}

void StringGrid::SetRowCount(int rows) {
    const QSignalBlocker program_change(this);
    // The header is part of the count: 5 gives 4 table rows, and 1 leaves the header alone.
    setRowCount(rows - 1);
}

void StringGrid::SetCurrentRow(int row) {
    const QSignalBlocker program_change(this);
    if (row >= 1)
        setCurrentCell(row - 1, 0);
    else
        selectionModel()->clear();
}

// A data cell never written has no item and reads as empty text.
QString StringGrid::Cells(int column, int row) const {
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell != nullptr ? cell->text() : QString();
}

void StringGrid::SetCells(int column, int row, const QString& text) {
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    const QSignalBlocker program_change(this);
    if (QTableWidgetItem* cell = item(row - 1, column))
        cell->setText(text);
    else
        setItem(row - 1, column, new QTableWidgetItem(text));
}

// The double click is only observed: the event still goes on to the base class.
bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonDblClick)
        emit DblClick();
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    // Given the focus with no current row, the view makes the first one current without
    // selecting it: no user chose it, and a row without the highlight must not be the card
    // that Edit acts on.
    const bool none_current = !currentIndex().isValid();
    const QSignalBlocker no_choice(this);
    QTableWidget::focusInEvent(event);
    if (none_current)
        selectionModel()->clear();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    // A press on the empty area keeps the selection.
    if (!cell.isValid())
        return;
    // Silences the currentCellChanged that the base class may cause. The emit below then reports
    // the click once, also when the row was current already and nothing changed.
    pressing_ = true;
    QTableWidget::mousePressEvent(event);
    pressing_ = false;
    emit SelectCell(cell.column(), cell.row() + 1);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}
