/*
 * Lists the plan's columns as pointers into REPLY_FIELDS, putting the MAC first wherever it stands
 * in that table.
 */
#include "Plan.h"

namespace norvane::commission {

std::vector<const ReplyField*> PlanColumns() {
    std::vector<const ReplyField*> columns;
    for (const ReplyField& field : REPLY_FIELDS)
        if (field.member == &Anybus::mac)
            columns.insert(columns.begin(), &field);
        else if (!field.plan.empty())
            columns.push_back(&field);
    return columns;
}

} // namespace norvane::commission
