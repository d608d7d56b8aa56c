#pragma once

#include "CommissionColumn.h"

#include <vector>

// The shared rules of the "Commission Cards" window as tables, which the shared layer's tests and
// each front-end's tests run alike.
namespace norvane::testing {

// Which cells the user may change while the window is idle; while Apply runs, none.
struct EditRule {
    CommissionColumn column;
    bool editable;
};

inline constexpr EditRule EDIT_RULES[] = {
    {CommissionColumn::Tick, true},       {CommissionColumn::Mac, false},
    {CommissionColumn::CurrentIp, false}, {CommissionColumn::NewIp, true},
    {CommissionColumn::Mask, true},       {CommissionColumn::Gateway, true},
    {CommissionColumn::Dhcp, true},       {CommissionColumn::HostName, true},
    {CommissionColumn::Result, false},
};

// The password fields over two cards, the first with a password and the second without: ticks
// and "Change password" as given (the box first, then the ticks), and which fields serve.
struct PasswordRule {
    const char* proves;
    std::vector<int> ticked;
    bool change_password;
    bool password_enabled; // "Password" and "Change password"
    bool new_password_enabled;
};

inline const PasswordRule PASSWORD_RULES[] = {
    {"nothing ticked", {}, true, false, false},
    {"a ticked card without a password", {1}, true, false, false},
    {"a ticked card with one, the box not ticked", {0, 1}, false, true, false},
    {"a ticked card with one and the box ticked", {0}, true, true, true},
};

} // namespace norvane::testing
