/*
 * Gives a tick cell's accessible text from its check state when asked, so it follows each change.
 */
#include "TickItem.h"

#include "AccessibleNames.h"
#include "Designed.h"

QVariant TickItem::data(int role) const {
    if (role == Qt::AccessibleTextRole)
        return norvane::qt::Text(norvane::AccessibleName(
            checkState() == Qt::Checked ? norvane::TICKED : norvane::NOT_TICKED));
    return QTableWidgetItem::data(role);
}
