#include "Plan.h"

#include "DisplayText.h"
#include "SendableText.h"
#include "TextConversion.h"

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

std::optional<std::string> WhyNoPlanCanName(std::string_view mac) {
    if (mac.empty())
        return "is empty";
    return WhyNotSendable(mac);
}

std::optional<std::string> LeftOutOfPlan(std::u16string_view mac) {
    const auto reason = WhyNoPlanCanName(ToUtf8(mac));
    if (!reason)
        return std::nullopt;
    return "card " + EscapeForDisplay(mac) + " is left out of the plan: its MAC " + *reason +
           ", so no plan can name it";
}

} // namespace norvane::commission
