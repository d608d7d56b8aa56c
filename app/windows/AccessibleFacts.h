#pragma once

#include <functional>
#include <optional>
#include <string>

namespace norvane::windows {

// What a screen reader is told of a control where the system's own object says nothing or the
// wrong thing. Each fact left empty is the system's.
struct AccessibleFacts {
    std::function<std::wstring()> name = {};
    // The value, read when asked: an address entry's dotted address.
    std::function<std::wstring()> value = {};
    // An MSAA role (ROLE_SYSTEM_...); 0 keeps the system's.
    long role = 0;
    // State bits (STATE_SYSTEM_...) added to the system's: a tick box's ticked.
    std::function<long()> state = {};
    // Rows read as the control's simple children (ids from 1), each with its name and, for a
    // list with tick boxes, whether it is ticked.
    std::function<long()> rows = {};
    std::function<std::wstring(long row)> row_name = {};
    std::function<std::optional<bool>(long row)> row_ticked = {};
    std::function<bool(long row)> row_selected = {};
    // The rows' MSAA role; 0: a list item, or a tick box where row_ticked tells.
    long row_role = 0;
};

} // namespace norvane::windows
