#pragma once

#include <QTableWidgetItem>

// A tick box cell of a list: a screen reader reads it as "ticked" or "not ticked", which its
// check mark shows and its empty text does not say.
class TickItem : public QTableWidgetItem {
public:
    QVariant data(int role) const override;
};
