// The program's address entry over the real "SysIPAddress32", in a window that is never shown.
#include "NativeAddressEntry.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using norvane::windows::NativeAddressEntry;
using norvane::windows::SysIPAddress;

// A hidden top-level window that hands the entry's notifications to it, as a dialog does.
class Host {
public:
    // Each test makes its own Host, but a window class name can be registered only once per
    // module, so the static keeps the first result. The object's address goes along as the
    // creation parameter, for Procedure to pick up.
    Host() {
        static const bool registered = [] {
            // Registers "SysIPAddress32"; without it the entry's window could not be created.
            INITCOMMONCONTROLSEX classes{sizeof classes, ICC_INTERNET_CLASSES};
            InitCommonControlsEx(&classes);
            WNDCLASSW host{};
            host.lpfnWndProc = &Host::Procedure;
            host.hInstance = GetModuleHandleW(nullptr);
            host.lpszClassName = L"AddressEntryTestHost";
            return RegisterClassW(&host) != 0;
        }();
        EXPECT_TRUE(registered);
        window_ = CreateWindowExW(0, L"AddressEntryTestHost", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                  200, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        // Made after its parent window. The id 100 and the size, 248 by 21, are what the remake
        // test starts from.
        entry = std::make_unique<NativeAddressEntry>(window_, 100, WS_VISIBLE | WS_TABSTOP,
                                                     RECT{10, 10, 258, 31});
    }
    ~Host() {
        // The entry goes while its parent window still exists. From here on Procedure finds no
        // entry and leaves the remaining messages to the system.
        entry.reset();
        DestroyWindow(window_);
    }
    // The window holds this object's address, so a copy would not receive its messages.
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // What the system entry itself holds: its text and whether its boxes are empty.
    std::wstring Shown() const {
        wchar_t text[32] = {};
        GetWindowTextW(entry->Handle(), text, 32);
        return text;
    }
    // True only when all four boxes are empty; asks the control itself, independently of the
    // entry's own IsBlank.
    bool NativeBlank() const { return SendMessageW(entry->Handle(), IPM_ISBLANK, 0, 0) != 0; }
    // Boxes as a user leaves them: some values typed over, some emptied.
    void Type(int box, const wchar_t* text) const {
        const std::vector<HWND> boxes = SysIPAddress(entry->Handle()).Boxes();
        // A failure here leaves Type alone; the calling test goes on.
        ASSERT_EQ(boxes.size(), 4u);
        SetWindowTextW(boxes[static_cast<std::size_t>(box)], text);
    }
    HWND window() const { return window_; }

    std::unique_ptr<NativeAddressEntry> entry;
    std::vector<int> changes;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
        // The first message that carries the creation parameter. It still goes on to
        // DefWindowProcW below, whose result lets the creation continue.
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(
                window, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
        auto* host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The host is null for messages sent before WM_NCCREATE, and the entry is null until its
        // constructor has returned, so notifications sent during construction are not forwarded.
        if (host != nullptr && host->entry) {
            // For a control's WM_COMMAND, l is the control's handle and the high word of w the
            // notification code. What the entry does not handle falls through to the default.
            if (message == WM_COMMAND &&
                host->entry->HandleCommand(reinterpret_cast<HWND>(l), HIWORD(w)))
                return 0;
            if (message == WM_NOTIFY && host->entry->HandleNotify(reinterpret_cast<NMHDR*>(l)))
                return 0;
        }
        return DefWindowProcW(window, message, w, l);
    }

    HWND window_ = nullptr;
};

TEST(NativeAddressEntryTest, NewEntryIsBlankAndReadsAsTheEmptyText) {
    Host host;
    EXPECT_TRUE(host.entry->IsBlank());
    EXPECT_TRUE(host.NativeBlank());
    EXPECT_EQ(host.entry->IPAddress(), u"");
    EXPECT_EQ(host.entry->Field0(), 0);
}

TEST(NativeAddressEntryTest, TextGoesIntoTheSystemEntryAndBack) {
    struct Case {
        const char* name;
        std::u16string_view before;
        std::u16string_view text;
        std::u16string_view reads;
        const wchar_t* shown; // nullptr: the system entry is blank
    };
    const Case cases[] = {
        {"an address", u"", u"10.1.2.3", u"10.1.2.3", L"10.1.2.3"},
        {"leading zeros", u"", u"010.001.002.003", u"10.1.2.3", L"10.1.2.3"},
        {"not an address blanks", u"10.1.2.3", u"N/A", u"", nullptr},
        {"three parts keep the fourth", u"1.2.3.4", u"10.0.1", u"10.0.1.4", L"10.0.1.4"},
        {"a range error blanks", u"1.2.3.4", u"300.1.1.1", u"", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new entry for each row, so no row inherits parts from the one before.
        Host host;
        if (!row.before.empty())
            host.entry->setIPAddress(row.before);
        host.entry->setIPAddress(row.text);
        EXPECT_EQ(host.entry->IPAddress(), row.reads);
        EXPECT_EQ(host.NativeBlank(), row.shown == nullptr);
        if (row.shown != nullptr) {
            EXPECT_EQ(host.Shown(), row.shown);
        }
    }
}

TEST(NativeAddressEntryTest, WhatTheBoxesShowIsReadBackEmptyBoxesAsZero) {
    Host host;
    host.entry->setIPAddress(u"10.1.2.3");
    host.Type(0, L"172");
    host.Type(2, L"");
    host.Type(3, L"");
    EXPECT_TRUE(host.entry->Modified());
    // Box 1 was not touched and keeps its 1; the two emptied boxes count as 0.
    EXPECT_EQ(host.entry->IPAddress(), u"172.1.0.0");
    EXPECT_EQ(host.entry->Field0(), 172);
    host.entry->setIsBlank(true);
    EXPECT_TRUE(host.NativeBlank());
    EXPECT_EQ(host.entry->IPAddress(), u"");
    // Blanking clears the text but not the stored parts, so Field0 still gives the 172 read
    // earlier.
    EXPECT_EQ(host.entry->Field0(), 172);
}

TEST(NativeAddressEntryTest, AssignedRangeIsCheckedForValuesSetFromCode) {
    Host host;
    host.entry->setRangeFiled3({10, 20});
    try {
        // With no handler set, a value outside the range throws. The message writes its numbers in
        // hexadecimal: $A is 10 and $14 is 20.
        host.entry->setField3(5);
        FAIL() << "no range error";
    } catch (const std::range_error& error) {
        EXPECT_STREQ(error.what(), "$5 liegt nicht im gültigen Bereich zwischen $A..$14");
    }
    std::vector<int> refused;
    host.entry->setOnRangeError(
        [&](NativeAddressEntry* sender, norvane::AddressRange&, int value, int field) {
            EXPECT_EQ(sender, host.entry.get());
            refused.insert(refused.end(), {value, field});
        });
    host.entry->setField3(30);
    // The handler is told the field counted from 1, so Field3 arrives as 4.
    EXPECT_EQ(refused, (std::vector<int>{30, 4}));
    // With a handler that leaves the range alone there is no exception, and the value is stored
    // although it exceeds 20.
    EXPECT_EQ(host.entry->Field3(), 30);
}

// The system entry lays its boxes out once: made again at a new size, it must carry over what
// the user sees and where the keyboard is, and keep its place among its siblings.
TEST(NativeAddressEntryTest, RemadeEntryKeepsBoxesValuesFocusAndTabPlace) {
    struct Case {
        const char* name;
        std::u16string_view address; // empty: left blank
        int emptied_box;             // -1: none
        int focus_box;               // -1: the focus is elsewhere
    };
    const Case cases[] = {
        {"an address, focus elsewhere", u"10.1.2.3", -1, -1},
        {"a box emptied by the user, focus in the last box", u"10.1.2.3", 1, 3},
        {"a blank entry, focus in the first box", u"", -1, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Host host;
        // Keyboard focus is set and read below, so the window is shown first.
        ShowWindow(host.window(), SW_SHOW);
        // Created after the entry, so it follows it among the siblings. A new child window is
        // placed last, so a remade entry that was not moved back would come after this button.
        const HWND next =
            CreateWindowExW(0, L"BUTTON", L"next", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 40, 60,
                            20, host.window(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SetFocus(next);
        if (!row.address.empty())
            host.entry->setIPAddress(row.address);
        if (row.emptied_box >= 0)
            host.Type(row.emptied_box, L"");
        if (row.focus_box >= 0)
            SetFocus(SysIPAddress(host.entry->Handle())
                         .Boxes()[static_cast<std::size_t>(row.focus_box)]);
        // Taken before Remake, which destroys the old window and its boxes.
        const HWND old = host.entry->Handle();
        const std::wstring shown = host.Shown();
        const std::u16string address = host.entry->IPAddress();
        const bool blank = host.NativeBlank();

        // 372 by 32, one and a half times the original width.
        constexpr RECT WIDER = {10, 10, 382, 42};
        host.entry->Remake(WIDER);

        const HWND made = host.entry->Handle();
        EXPECT_NE(made, old);
        EXPECT_FALSE(IsWindow(old));
        EXPECT_EQ(GetDlgCtrlID(made), 100);
        EXPECT_EQ(GetWindow(made, GW_HWNDNEXT), next) << "its place in the tab order";
        EXPECT_EQ(host.Shown(), shown);
        EXPECT_EQ(host.NativeBlank(), blank);
        EXPECT_EQ(host.entry->IPAddress(), address);
        const std::vector<HWND> boxes = SysIPAddress(made).Boxes();
        ASSERT_EQ(boxes.size(), 4u);
        // The old box handles are gone, so focus is compared by position: the new box with the
        // same index, or the button if the entry did not have it.
        EXPECT_EQ(GetFocus(),
                  row.focus_box >= 0 ? boxes[static_cast<std::size_t>(row.focus_box)] : next);
        // Laid out for the new width: the last box ends in the entry's last quarter.
        RECT last{};
        GetWindowRect(boxes.back(), &last);
        // Turns the screen rectangle into the entry's own coordinates, treating it as two points.
        MapWindowPoints(HWND_DESKTOP, made, reinterpret_cast<POINT*>(&last), 2);
        // The edge must lie beyond 279, three quarters of 372. Boxes still laid out for the old
        // width of 248 could not reach that.
        EXPECT_GT(last.right, (WIDER.right - WIDER.left) * 3 / 4);
        EXPECT_LE(last.right, WIDER.right - WIDER.left);
    }
}

// The system puts a typed number outside its box's range back into it when the box is left.
TEST(NativeAddressEntryTest, RemadeEntryConfinesItsBoxesAsBefore) {
    Host host;
    ShowWindow(host.window(), SW_SHOW);
    // Set before Remake, so the new system control has to be given the range again.
    host.entry->setRangeField0({10, 20});
    host.entry->Remake({10, 10, 382, 42});
    const std::vector<HWND> boxes = SysIPAddress(host.entry->Handle()).Boxes();
    ASSERT_EQ(boxes.size(), 4u);
    // Box 0 needs the focus first, because moving it to box 1 is what triggers the correction.
    SetFocus(boxes[0]);
    SetWindowTextW(boxes[0], L"5");
    SetFocus(boxes[1]);
    wchar_t shown[8] = {};
    GetWindowTextW(boxes[0], shown, 8);
    // 5 is below the range 10 to 20 and becomes its lower limit; without the range it would stay
    // 5.
    EXPECT_STREQ(shown, L"10");
}

} // namespace
