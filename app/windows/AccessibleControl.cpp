/*
 * Puts the program's own facts over what the system tells screen readers of a control.
 * DescribeControl keeps the facts on the heap under a window property and subclasses the control;
 * Described answers WM_GETOBJECT from them and frees them when the window goes. The other
 * describing functions build facts for one kind of control and end in DescribeControl. Live
 * regions go another way: MarkLive sets a property through the annotation service, Live clears it,
 * and AnnounceTextChange raises the events.
 */
#include "AccessibleControl.h"

#include "DescribedAccessible.h"
#include "ListView.h"
#include "Window.h"

#include <commctrl.h>
#include <oleacc.h>

namespace norvane::windows {
namespace {

constexpr UINT_PTR SUBCLASS_ID = 0x4e41; // the program's own
constexpr UINT_PTR LIVE_SUBCLASS_ID = 0x4e42;
// Of the annotation service and UI Automation's LiveSetting property; declared here, where the
// import libraries hold them as thunks or not at all.
constexpr CLSID ANNOTATION_SERVICE = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID ANNOTATION_INTERFACE = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID LIVE_SETTING = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG POLITE = 1;
// The control's facts, where they can be replaced.
constexpr wchar_t FACTS[] = L"NorvaneAccessibleFacts";

// Gives a column's heading, cut at 255 characters; the zeroed buffer makes it empty where the
// header gives no text.
std::wstring Heading(HWND header, int column) {
    wchar_t text[256] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 256;
    SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

LRESULT CALLBACK Described(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    auto* facts = static_cast<AccessibleFacts*>(GetPropW(control, FACTS));
    // The object id is a negative 32-bit number that may arrive without its sign extended to 64
    // bits, so it is compared as a long.
    if (facts != nullptr && message == WM_GETOBJECT && static_cast<long>(l) == OBJID_CLIENT) {
        IAccessible* system = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&system)))) {
            auto* described = new DescribedAccessible(system, *facts);
            system->Release();
            // LresultFromObject takes the references it needs for the client, so the one held here
            // is released whether or not it succeeds.
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), w, described);
            described->Release();
            return result;
        }
    }
    // This is the last message a window gets, so nothing asks for the facts after they are freed.
    // The message still goes on to the control's own procedure below.
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(control, &Described, SUBCLASS_ID);
        RemovePropW(control, FACTS);
        delete facts;
    }
    return DefSubclassProc(control, message, w, l);
}

// The annotation service, or nothing where the system lacks it.
IAccPropServices* AnnotationService() {
    // COM must be initialised on the calling thread; otherwise creation fails and the caller gets
    // null, as on a system without the service. The caller releases what it gets.
    IAccPropServices* service = nullptr;
    if (FAILED(CoCreateInstance(ANNOTATION_SERVICE, nullptr, CLSCTX_INPROC_SERVER,
                                ANNOTATION_INTERFACE, reinterpret_cast<void**>(&service))))
        return nullptr;
    return service;
}

// The mark goes with the control: the service keeps it for the window handle, which the system
// may give to another window later.
LRESULT CALLBACK Live(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (message == WM_DESTROY) {
        if (IAccPropServices* service = AnnotationService()) {
            service->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    &LIVE_SETTING, 1);
            service->Release();
        }
        RemoveWindowSubclass(control, &Live, LIVE_SUBCLASS_ID);
    }
    return DefSubclassProc(control, message, w, l);
}

} // namespace

void MarkLive(HWND control) {
    IAccPropServices* service = AnnotationService();
    if (service == nullptr)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = POLITE;
    // The subclass exists to clear the mark, so it is installed only once the mark is set.
    if (SUCCEEDED(service->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                       LIVE_SETTING, polite)))
        SetWindowSubclass(control, &Live, LIVE_SUBCLASS_ID, 0);
    service->Release();
}

void AnnounceTextChange(HWND control) {
    // A label's client object is named by its text; the system tells only of its window's name.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    // Live regions have an event of their own, apart from the change of name.
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

void DescribeStandardControl(HWND control) {
    const std::wstring type = Window(control).ClassName();
    if (type == WC_STATICW) {
        DescribeControl(control, {.role = ROLE_SYSTEM_STATICTEXT});
    } else if (type == WC_BUTTONW) {
        // The kinds of button are numbers in the style's low bits, not flags, so they are masked
        // out and compared whole.
        const auto kind = static_cast<LONG>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
        long role = ROLE_SYSTEM_PUSHBUTTON;
        if (kind == BS_GROUPBOX)
            role = ROLE_SYSTEM_GROUPING;
        else if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)
            role = ROLE_SYSTEM_RADIOBUTTON;
        else if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX)
            role = ROLE_SYSTEM_CHECKBUTTON;
        // The state is read at each request, so it follows the user's clicks. A push button never
        // reports itself checked and so adds no bits.
        DescribeControl(control, {.role = role, .state = [control] {
                                      return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED
                                                 ? STATE_SYSTEM_CHECKED
                                                 : 0L;
                                  }});
    } else if (type == PROGRESS_CLASSW) {
        DescribeControl(control,
                        {.value =
                             [control] {
                                 // The position becomes a whole percentage of the range: 50 in a
                                 // range of 0 to 200 reads as "25%". An empty range counts as 1
                                 // wide, which avoids a division by zero.
                                 const auto at = SendMessageW(control, PBM_GETPOS, 0, 0);
                                 const auto low = SendMessageW(control, PBM_GETRANGE, TRUE, 0);
                                 const auto high = SendMessageW(control, PBM_GETRANGE, FALSE, 0);
                                 const auto span = high > low ? high - low : 1;
                                 return std::to_wstring((at - low) * 100 / span) + L"%";
                             },
                         .role = ROLE_SYSTEM_PROGRESSBAR});
    }
}

void DescribeList(HWND list, std::wstring name, std::wstring untitled) {
    const ListView view(list);
    // Read once, here: the list needs its tick box style before it is described, or its rows are
    // told without ticks. Texts, ticks and counts are read anew at each request.
    const bool ticks = (view.Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_CHECKBOXES) != 0;
    const HWND header = view.Header();
    DescribeControl(list, {.name = [name] { return name; },
                           .role = ROLE_SYSTEM_LIST,
                           .rows = [view] { return static_cast<long>(view.ItemCount()); },
                           .row_name =
                               [view, header](long row) {
                                   // Rows are numbered from 1 for the screen reader and from 0 in
                                   // the list view, hence the - 1 here and below. Under the
                                   // headings "Type" and "Size", a row with "A" and "2" reads as
                                   // "Type A, Size 2"; a column with an empty cell or heading is
                                   // left out.
                                   std::wstring said;
                                   for (int column = 0; column < view.ColumnCount(); ++column) {
                                       const std::wstring cell =
                                           view.ItemText(static_cast<int>(row) - 1, column);
                                       const std::wstring heading = Heading(header, column);
                                       if (cell.empty() || heading.empty())
                                           continue;
                                       said += (said.empty() ? L"" : L", ") + heading + L" " + cell;
                                   }
                                   return said;
                               },
                           .row_ticked = [view, ticks](long row) -> std::optional<bool> {
                               if (!ticks)
                                   return std::nullopt;
                               return view.Checked(static_cast<int>(row) - 1);
                           },
                           .row_selected =
                               [view](long row) {
                                   return (view.Send(LVM_GETITEMSTATE, static_cast<WPARAM>(row - 1),
                                                     LVIS_SELECTED) &
                                           LVIS_SELECTED) != 0;
                               }});
    // The header is a window of its own, so it gets its own facts, with its columns as the rows. A
    // column whose heading is empty, such as one that holds just tick boxes, is read as
    // `untitled`.
    DescribeControl(header, {.rows = [view] { return static_cast<long>(view.ColumnCount()); },
                             .row_name =
                                 [header, untitled](long column) {
                                     const std::wstring heading =
                                         Heading(header, static_cast<int>(column) - 1);
                                     return heading.empty() ? untitled : heading;
                                 },
                             .row_role = ROLE_SYSTEM_COLUMNHEADER});
}

void DescribeControl(HWND control, AccessibleFacts facts) {
    // Frees the facts of an earlier call; on the first call the property is null and the delete
    // does nothing.
    delete static_cast<AccessibleFacts*>(GetPropW(control, FACTS));
    SetPropW(control, FACTS, new AccessibleFacts(std::move(facts)));
    // For the same procedure and id this updates the subclass instead of adding a second one, so a
    // repeated call is fine. It must run on the thread that owns the control.
    SetWindowSubclass(control, &Described, SUBCLASS_ID, 0);
}

void NameControl(HWND control, std::wstring name) {
    const auto* known = static_cast<const AccessibleFacts*>(GetPropW(control, FACTS));
    // Works on a copy, because DescribeControl deletes the stored facts before it stores the new
    // ones.
    AccessibleFacts facts = known != nullptr ? *known : AccessibleFacts{};
    facts.name = [name = std::move(name)] { return name; };
    DescribeControl(control, std::move(facts));
}

} // namespace norvane::windows
