#pragma once

#include <QHeaderView>

// A list's heading whose first section holds a tick box: a click on that section asks for every
// row to be ticked or cleared (Clicked), and the box shows what SetTicked last said.
class TickHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TickHeader(QWidget* parent);

    void SetTicked(bool ticked);
    bool Ticked() const { return ticked_; }
    // Where the box is drawn, in the heading's viewport.
    QRect BoxRect() const;

signals:
    void Clicked();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect BoxIn(const QRect& section) const;

    bool ticked_ = false;
};
