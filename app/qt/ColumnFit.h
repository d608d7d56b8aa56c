#pragma once

#include <string_view>

class QTableView;

namespace norvane::qt {

// Sets the column as wide as the wider of its heading, as the header draws it, and a cell that
// shows `sample` (a shape, ColumnSample.h) in the view's face, with a tick box before it where
// `tick_box`; never narrower than `least`. The heading is set first.
void FitColumn(QTableView& view, int column, std::u16string_view sample, bool tick_box = false,
               int least = 0);

} // namespace norvane::qt
