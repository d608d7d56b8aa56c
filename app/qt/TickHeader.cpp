/*
 * Draws a tick box over the first section of a list's heading and turns a left press there into
 * Clicked. The press leaves the tick as it is: whoever handles the signal calls SetTicked, which
 * repaints. Painting and BoxRect share BoxIn, so both give the same place.
 */
#include "TickHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

TickHeader::TickHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setHighlightSections(false);
}

void TickHeader::SetTicked(bool ticked) {
    if (ticked == ticked_)
        return;
    ticked_ = ticked;
    viewport()->update();
}

QRect TickHeader::BoxIn(const QRect& section) const {
    QStyleOptionButton option;
    option.initFrom(this);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Centres the box: a 14 pixel box in a section 24 wide starts 5 pixels from its left.
    return QRect(section.left() + (section.width() - box.width()) / 2,
                 section.top() + (section.height() - box.height()) / 2, box.width(), box.height());
}

QRect TickHeader::BoxRect() const {
    return BoxIn(QRect(sectionViewportPosition(0), 0, sectionSize(0), height()));
}

void TickHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
    // The base class may leave the painter changed, which would show in the box drawn after it.
    painter->save();
    QHeaderView::paintSection(painter, rect, logical_index);
    painter->restore();
    if (logical_index != 0)
        return;
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = BoxIn(rect);
    option.state |= ticked_ ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void TickHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && logicalIndexAt(event->position().toPoint()) == 0) {
        emit Clicked();
        return;
    }
    QHeaderView::mousePressEvent(event);
}
