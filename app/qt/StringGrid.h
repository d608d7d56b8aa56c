#pragma once

#include <QString>
#include <QTableWidget>

// A text grid whose row 0 is a fixed header row, numbered as the windows' grid code expects:
// the row count includes the header, Cells(col, 0) is a header text and Cells(col, r) for r >= 1
// the data rows below it. Rows and cells changed by the program select nothing; a row the user
// clicks or moves to with the keyboard emits SelectCell, even the row that is already current.
class StringGrid : public QTableWidget {
    Q_OBJECT

public:
    // Every row, the header included, is row_height pixels high.
    StringGrid(int columns, int row_height, QWidget* parent);

    int RowCount() const;
    void SetRowCount(int rows);
    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString& text);
    // Highlights `row` as the current row, or no row for 0, selecting nothing.
    void SetCurrentRow(int row);

signals:
    void SelectCell(int column, int row);
    // A double click anywhere on the grid: a cell, the header or the empty area.
    void DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressing_ = false;
};
