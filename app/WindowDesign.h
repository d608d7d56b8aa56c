#pragma once

#include <span>
#include <string_view>
#include <utility>

// The windows as designed: pixels at 96 dots per inch, positions relative to the parent's
// client area. Both front-ends build their windows from these figures and scale them to the
// screen themselves.
namespace norvane::design {

struct Point {
    int left;
    int top;
};

struct Size {
    int width;
    int height;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

// One control: its place in its parent, its caption, and its position in its parent's tab
// order (-1: takes no focus).
struct Control {
    std::u16string_view name;
    Rect place;
    std::u16string_view caption;
    int tab_order;
};

// A control that holds others (a group box), and the controls it holds.
struct Container {
    const Control* control;
    std::span<const Control* const> controls;
};

// The frame that the outer size limits below were measured with: a sizeable window's at 96 dots
// per inch, 8 pixels on each side and a 31-pixel top with the title bar. Where frames differ,
// a window keeps the limits of its client area: the outer limits less this frame.
inline constexpr Size SIZEABLE_FRAME = {16, 39};

// An outer size limit as the limit of the client area: less SIZEABLE_FRAME.
constexpr Size ClientLimit(Size outer) {
    return {outer.width - SIZEABLE_FRAME.width, outer.height - SIZEABLE_FRAME.height};
}

// Tahoma at 8 points: a character height of 11 pixels at 96 dots per inch, in every window.
inline constexpr std::u16string_view FONT_FACE = u"Tahoma";
inline constexpr int FONT_HEIGHT = 11;

namespace main_window {
inline constexpr Size CLIENT = {674, 233};
inline constexpr Point POSITION = {293, 256};
// Outer sizes, the frame included.
inline constexpr Size MIN_OUTER = {690, 250};
inline constexpr Size MAX_OUTER = {849, 308};

inline constexpr Control StringGrid1 = {u"StringGrid1", {8, 8, 665, 169}, u"", 1};
inline constexpr Control Scan_B = {u"Scan_B", {68, 184, 90, 25}, u"Scan", 0};
inline constexpr Control edit_B = {u"edit_B", {180, 184, 90, 25}, u"Edit", 5};
inline constexpr Control view_B = {u"view_B", {292, 184, 90, 25}, u"View", 3};
inline constexpr Control Button1 = {u"Button1", {404, 184, 90, 25}, u"Help", 4};
inline constexpr Control Close_B = {u"Close_B", {516, 184, 90, 25}, u"Exit", 2};
// Docked to the bottom edge across the whole width; only its height is kept.
inline constexpr Control ProgressBar1 = {u"ProgressBar1", {0, 219, 674, 14}, u"", 6};

// The window's controls.
inline constexpr const Control* CONTROLS[] = {&StringGrid1, &Scan_B,  &edit_B,      &view_B,
                                              &Button1,     &Close_B, &ProgressBar1};
} // namespace main_window

namespace config_dialog {
inline constexpr Size CLIENT = {514, 362};
// The outer size is held at exactly this: the dialog cannot be resized.
inline constexpr Size OUTER = {530, 400};

// On the dialog.
inline constexpr Control Label9 = {u"Label9", {18, 16, 68, 13}, u"MAC Address:", -1};
inline constexpr Control mac_Edit = {u"mac_Edit", {104, 16, 106, 13}, u"", -1};
// Designed 513 wide, which runs 3 pixels past the 514-pixel client area and cuts off the box's
// right edge; 506 gives it the same 4-pixel margin on the right as on the left.
inline constexpr Control GroupBox1 = {
    u"GroupBox1", {4, 42, 506, 265}, u"Ethernet Configuration", 1};
inline constexpr Control OK_B = {u"OK_B", {171, 313, 75, 25}, u"Set", 0};
inline constexpr Control Cancel_B = {u"Cancel_B", {269, 313, 75, 25}, u"Cancel", 2};

// On GroupBox1.
inline constexpr Control Label1 = {u"Label1", {8, 22, 59, 13}, u"IP Address: ", -1};
inline constexpr Control IP_Edit = {u"IP_Edit", {100, 20, 248, 21}, u"", 4};
inline constexpr Control Label2 = {u"Label2", {8, 52, 65, 13}, u"Subnet Mask:", -1};
inline constexpr Control SN_Edit = {u"SN_Edit", {100, 50, 248, 21}, u"", 0};
inline constexpr Control Label3 = {u"Label3", {8, 82, 85, 13}, u"Default Gateway:", -1};
inline constexpr Control GW_Edit = {u"GW_Edit", {100, 80, 248, 21}, u"", 1};
inline constexpr Control Label4 = {u"Label4", {8, 112, 63, 13}, u"Primary DNS:", -1};
inline constexpr Control DNS1_Edit = {u"DNS1_Edit", {100, 113, 248, 21}, u"", 2};
inline constexpr Control Label5 = {u"Label5", {8, 142, 78, 13}, u"Secondary DNS:", -1};
inline constexpr Control DNS2_Edit = {u"DNS2_Edit", {100, 140, 248, 21}, u"", 3};
inline constexpr Control Label6 = {u"Label6", {8, 172, 52, 13}, u"Hostname:", -1};
inline constexpr Control HN_Edit = {u"HN_Edit", {100, 173, 230, 21}, u"", 5};
inline constexpr Control Label7 = {u"Label7", {8, 202, 50, 13}, u"Password:", -1};
inline constexpr Control PSWD_Edit = {u"PSWD_Edit", {100, 200, 230, 21}, u"", 6};
inline constexpr Control Label8 = {u"Label8", {8, 232, 74, 13}, u"New Password:", -1};
inline constexpr Control new_password_Edit = {u"new_password_Edit", {100, 230, 230, 21}, u"", 7};
inline constexpr Control GroupBox2 = {u"GroupBox2", {350, 20, 145, 81}, u"DHCP", 8};
inline constexpr Control change_password_CB = {
    u"change_password_CB", {350, 201, 113, 17}, u"Change Password", 9};

// On GroupBox2.
inline constexpr Control DHCP_ON_RB = {u"DHCP_ON_RB", {16, 28, 113, 17}, u"On", 0};
inline constexpr Control DHCP_OFF_RB = {u"DHCP_OFF_RB", {16, 51, 113, 17}, u"Off", 1};

// The controls on each parent.
inline constexpr const Control* CONTROLS[] = {&Label9, &mac_Edit, &GroupBox1, &OK_B, &Cancel_B};
inline constexpr const Control* ON_GROUPBOX1[] = {
    &Label1, &IP_Edit,   &Label2, &SN_Edit,           &Label3,    &GW_Edit,
    &Label4, &DNS1_Edit, &Label5, &DNS2_Edit,         &Label6,    &HN_Edit,
    &Label7, &PSWD_Edit, &Label8, &new_password_Edit, &GroupBox2, &change_password_CB};
inline constexpr const Control* ON_GROUPBOX2[] = {&DHCP_ON_RB, &DHCP_OFF_RB};
inline constexpr Container CONTAINERS[] = {{&GroupBox1, ON_GROUPBOX1}, {&GroupBox2, ON_GROUPBOX2}};
} // namespace config_dialog

// The "Commission Cards" window: captions with their access keys ("&"), and the places the
// Windows window gives its controls (not sizeable).
namespace commission_window {
inline constexpr Size CLIENT = {980, 470};

inline constexpr Control First_Label = {u"First_Label", {8, 12, 78, 13}, u"F&irst address", -1};
inline constexpr Control First_Edit = {u"First_Edit", {90, 8, 150, 21}, u"", 0};
inline constexpr Control Step_Label = {u"Step_Label", {268, 12, 60, 13}, u"Ste&p", -1};
inline constexpr Control Step_Edit = {u"Step_Edit", {332, 8, 60, 21}, u"1", 1};
inline constexpr Control Mask_Label = {u"Mask_Label", {510, 12, 60, 13}, u"&Mask", -1};
inline constexpr Control Mask_Edit = {u"Mask_Edit", {574, 8, 150, 21}, u"", 2};
inline constexpr Control Gateway_Label = {u"Gateway_Label", {8, 40, 78, 13}, u"&Gateway", -1};
inline constexpr Control Gateway_Edit = {u"Gateway_Edit", {90, 36, 150, 21}, u"", 3};
inline constexpr Control Dns1_Label = {u"Dns1_Label", {268, 40, 60, 13}, u"DNS &1", -1};
inline constexpr Control Dns1_Edit = {u"Dns1_Edit", {332, 36, 150, 21}, u"", 4};
inline constexpr Control Dns2_Label = {u"Dns2_Label", {510, 40, 60, 13}, u"DNS &2", -1};
inline constexpr Control Dns2_Edit = {u"Dns2_Edit", {574, 36, 150, 21}, u"", 5};
inline constexpr Control HostNames_Label = {
    u"HostNames_Label", {8, 68, 78, 13}, u"Host &names", -1};
inline constexpr Control HostNames_Edit = {u"HostNames_Edit", {90, 64, 150, 21}, u"", 6};
inline constexpr Control Dhcp_CB = {u"Dhcp_CB", {268, 66, 80, 17}, u"&DHCP", 7};
inline constexpr Control Fill_B = {u"Fill_B", {882, 62, 90, 25}, u"&Fill", 8};
inline constexpr Control Cards_Label = {u"Cards_Label", {8, 96, 60, 13}, u"&Cards", -1};
inline constexpr Control Cards_List = {u"Cards_List", {8, 112, 964, 226}, u"", 9};
inline constexpr Control Password_Label = {u"Password_Label", {8, 350, 78, 13}, u"Passwo&rd", -1};
inline constexpr Control Password_Edit = {u"Password_Edit", {90, 346, 150, 21}, u"", 10};
inline constexpr Control ChangePassword_CB = {
    u"ChangePassword_CB", {268, 348, 120, 17}, u"C&hange password", 11};
inline constexpr Control NewPassword_Label = {
    u"NewPassword_Label", {488, 350, 82, 13}, u"New pa&ssword", -1};
inline constexpr Control NewPassword_Edit = {u"NewPassword_Edit", {574, 346, 150, 21}, u"", 12};
inline constexpr Control Status_Label = {u"Status_Label", {8, 376, 964, 28}, u"", -1};
inline constexpr Control Wait_Progress = {u"Wait_Progress", {8, 408, 964, 14}, u"", -1};
inline constexpr Control Apply_B = {u"Apply_B", {8, 436, 90, 25}, u"&Apply", 13};
inline constexpr Control Stop_B = {u"Stop_B", {106, 436, 90, 25}, u"S&top Waiting", 14};
inline constexpr Control Open_B = {u"Open_B", {204, 436, 90, 25}, u"&Open Plan\u2026", 15};
inline constexpr Control Save_B = {u"Save_B", {302, 436, 90, 25}, u"Sa&ve Plan\u2026", 16};
inline constexpr Control Assign_CB = {
    u"Assign_CB", {412, 440, 140, 17}, u"Assign as the&y appear", 17};
// While a watch runs its caption is STOP_WATCHING.
inline constexpr Control Watch_B = {u"Watch_B", {560, 436, 100, 25}, u"&Watch", 18};
inline constexpr Control SaveResults_B = {
    u"SaveResults_B", {668, 436, 100, 25}, u"Save Res&ults\u2026", 19};
inline constexpr Control Close_B = {u"Close_B", {882, 436, 90, 25}, u"Clos&e", 20};
inline constexpr std::u16string_view STOP_WATCHING = u"Stop &Watching";

inline constexpr const Control* CONTROLS[] = {&First_Label,
                                              &First_Edit,
                                              &Step_Label,
                                              &Step_Edit,
                                              &Mask_Label,
                                              &Mask_Edit,
                                              &Gateway_Label,
                                              &Gateway_Edit,
                                              &Dns1_Label,
                                              &Dns1_Edit,
                                              &Dns2_Label,
                                              &Dns2_Edit,
                                              &HostNames_Label,
                                              &HostNames_Edit,
                                              &Dhcp_CB,
                                              &Fill_B,
                                              &Cards_Label,
                                              &Cards_List,
                                              &Password_Label,
                                              &Password_Edit,
                                              &ChangePassword_CB,
                                              &NewPassword_Label,
                                              &NewPassword_Edit,
                                              &Status_Label,
                                              &Wait_Progress,
                                              &Apply_B,
                                              &Stop_B,
                                              &Open_B,
                                              &Save_B,
                                              &Assign_CB,
                                              &Watch_B,
                                              &SaveResults_B,
                                              &Close_B};
// Each label and the field its access key reaches.
inline constexpr std::pair<const Control*, const Control*> LABELLED[] = {
    {&First_Label, &First_Edit},         {&Step_Label, &Step_Edit},
    {&Mask_Label, &Mask_Edit},           {&Gateway_Label, &Gateway_Edit},
    {&Dns1_Label, &Dns1_Edit},           {&Dns2_Label, &Dns2_Edit},
    {&HostNames_Label, &HostNames_Edit}, {&Cards_Label, &Cards_List},
    {&Password_Label, &Password_Edit},   {&NewPassword_Label, &NewPassword_Edit}};
} // namespace commission_window

namespace help_window {
inline constexpr Size CLIENT = {342, 366};
// Outer size, the frame included; there is no upper limit.
inline constexpr Size MIN_OUTER = {350, 400};
} // namespace help_window

} // namespace norvane::design
