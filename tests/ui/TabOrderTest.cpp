/*
 * Checks TabStops, which turns a parent's table of controls into the order in which the Tab key
 * reaches them. Controls are ordered by their tab order and not by their place in the table, and
 * those that take no focus are left out. Two rows use a small made-up parent; the other two use
 * the tables of the main window and the configure dialog.
 */
#include "TabOrder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace norvane::design {
namespace {

// A parent whose table lists its controls out of their tab order, with one that takes no focus
// and a container in the middle.
constexpr Control First = {u"First", {}, u"", 0};
constexpr Control Second = {u"Second", {}, u"", 1};
constexpr Control Label = {u"Label", {}, u"", -1};
// A stop of its own when no container is given for it. With BOX passed in, its controls take its
// place between Second and Last.
constexpr Control Box = {u"Box", {}, u"", 2};
constexpr Control Last = {u"Last", {}, u"", 3};
// Numbers start again at 0 inside a container, so they order its controls among themselves only
// and may equal those of the parent.
constexpr Control InBoxFirst = {u"InBoxFirst", {}, u"", 0};
constexpr Control InBoxSecond = {u"InBoxSecond", {}, u"", 1};
constexpr const Control* PARENT[] = {&Last, &Label, &Second, &Box, &First};
constexpr const Control* IN_BOX[] = {&InBoxSecond, &InBoxFirst};
constexpr Container BOX[] = {{&Box, IN_BOX}};

struct Case {
    const char* name;
    // The spans own nothing. They point at tables with static storage, which outlive the test
    // rows.
    std::span<const Control* const> controls;
    std::span<const Container> containers;
    std::vector<std::u16string_view> stops;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the row as raw bytes.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

class TabStopsTest : public testing::TestWithParam<Case> {};

TEST_P(TabStopsTest, FollowTheDesignedTabOrder) {
    std::vector<std::u16string_view> names;
    for (const Control* stop : TabStops(GetParam().controls, GetParam().containers))
        names.push_back(stop->name);
    EXPECT_EQ(names, GetParam().stops);
}

// The name of each row becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Windows, TabStopsTest,
    testing::Values(Case{"ByTabOrderWithoutTheControlsThatTakeNoFocus",
                         PARENT,
                         {},
                         {u"First", u"Second", u"Box", u"Last"}},
                    Case{"AContainersControlsInItsPlace",
                         PARENT,
                         BOX,
                         {u"First", u"Second", u"InBoxFirst", u"InBoxSecond", u"Last"}},
                    Case{"TheMainWindow",
                         main_window::CONTROLS,
                         {},
                         {u"Scan_B", u"StringGrid1", u"Close_B", u"view_B", u"Button1", u"edit_B",
                          u"ProgressBar1"}},
                    Case{"TheConfigureDialogSetThenTheEntriesWithIPFifthThenCancel",
                         config_dialog::CONTROLS,
                         config_dialog::CONTAINERS,
                         {u"OK_B", u"SN_Edit", u"GW_Edit", u"DNS1_Edit", u"DNS2_Edit", u"IP_Edit",
                          u"HN_Edit", u"PSWD_Edit", u"new_password_Edit", u"DHCP_ON_RB",
                          u"DHCP_OFF_RB", u"change_password_CB", u"Cancel_B"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace norvane::design
