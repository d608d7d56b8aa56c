/*
 * Sets a table column's width from a sample shape instead of the cells' contents. The shape
 * becomes the widest text it can stand for, the view's style says how large a cell with that text
 * is, and the larger of this, the heading and a given minimum wins.
 */
#include "ColumnFit.h"

#include "ColumnSample.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace norvane::qt {
namespace {

// The characters must not be empty, as the iterator found is dereferenced at once. Of equally wide
// ones the first is taken.
QChar Widest(const QFontMetrics& metrics, QStringView characters) {
    return *std::max_element(characters.begin(), characters.end(), [&](QChar a, QChar b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// The shape with each stand-in replaced by the widest character it stands for.
QString WidestText(const QFontMetrics& metrics, std::u16string_view shape) {
    const QChar hex = Widest(metrics, u"0123456789ABCDEF");
    const QChar digit = Widest(metrics, u"0123456789");
    QString text;
    for (const char16_t c : shape)
        text += c == ANY_HEX_DIGIT ? hex : c == ANY_DIGIT ? digit : QChar(c);
    return text;
}

} // namespace

void FitColumn(QTableView& view, int column, std::u16string_view sample, bool tick_box, int least) {
    QStyleOptionViewItem cell;
    cell.initFrom(&view);
    cell.widget = &view;
    cell.font = view.font();
    cell.fontMetrics = view.fontMetrics();
    cell.text = WidestText(view.fontMetrics(), sample);
    // The style counts the text and the tick box only when their features are set.
    cell.features = QStyleOptionViewItem::HasDisplay;
    if (tick_box)
        cell.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The grid line takes a pixel of the column.
    const int content =
        view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, &view).width() +
        (view.showGrid() ? 1 : 0);
    const int heading = view.horizontalHeader()->sectionSizeHint(column);
    // With a least of 0, a content of 90 and a heading of 72 the column becomes 90 wide.
    view.setColumnWidth(column, std::max({least, content, heading}));
}

} // namespace norvane::qt
