#include "DescribedAccessible.h"

namespace norvane::windows {
namespace {

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT Give(const std::wstring& text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Give(long number, VARIANT* out) {
    if (out == nullptr)
        return E_POINTER;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

} // namespace

DescribedAccessible::DescribedAccessible(IAccessible* system, const AccessibleFacts& facts)
    : system_(system), facts_(facts) {
    system_->AddRef();
}

DescribedAccessible::~DescribedAccessible() {
    system_->Release();
}

long DescribedAccessible::Row(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal <= 0 || !facts_.rows || child.lVal > facts_.rows())
        return 0;
    return child.lVal;
}

HRESULT DescribedAccessible::QueryInterface(REFIID id, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DescribedAccessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG DescribedAccessible::Release() {
    const auto left = static_cast<ULONG>(InterlockedDecrement(&references_));
    if (left == 0)
        delete this;
    return left;
}

HRESULT DescribedAccessible::GetTypeInfoCount(UINT* count) {
    return system_->GetTypeInfoCount(count);
}
HRESULT DescribedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return system_->GetTypeInfo(index, locale, info);
}
HRESULT DescribedAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                           DISPID* ids) {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
}
HRESULT DescribedAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                    DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                    UINT* wrong) {
    return system_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
}

HRESULT DescribedAccessible::get_accParent(IDispatch** parent) {
    return system_->get_accParent(parent);
}

HRESULT DescribedAccessible::get_accChildCount(long* count) {
    if (!facts_.rows)
        return system_->get_accChildCount(count);
    if (count == nullptr)
        return E_POINTER;
    *count = facts_.rows();
    return S_OK;
}

HRESULT DescribedAccessible::get_accChild(VARIANT child, IDispatch** object) {
    if (Row(child) == 0)
        return system_->get_accChild(child, object);
    // A row is a simple child: the caller asks this object about it.
    *object = nullptr;
    return S_FALSE;
}

HRESULT DescribedAccessible::get_accName(VARIANT child, BSTR* name) {
    if (IsSelf(child) && facts_.name)
        return Give(facts_.name(), name);
    if (const long row = Row(child); row != 0 && facts_.row_name)
        return Give(facts_.row_name(row), name);
    return system_->get_accName(child, name);
}

HRESULT DescribedAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (IsSelf(child) && facts_.value)
        return Give(facts_.value(), value);
    return system_->get_accValue(child, value);
}

HRESULT DescribedAccessible::get_accDescription(VARIANT child, BSTR* description) {
    return system_->get_accDescription(child, description);
}

HRESULT DescribedAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (IsSelf(child) && facts_.role != 0)
        return Give(facts_.role, role);
    if (const long row = Row(child); row != 0) {
        const bool tick_box = facts_.row_ticked && facts_.row_ticked(row).has_value();
        if (facts_.row_role != 0)
            return Give(facts_.row_role, role);
        return Give(tick_box ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_LISTITEM, role);
    }
    return system_->get_accRole(child, role);
}

HRESULT DescribedAccessible::get_accState(VARIANT child, VARIANT* state) {
    const long row = Row(child);
    if (row == 0) {
        const HRESULT got = system_->get_accState(child, state);
        if (SUCCEEDED(got) && IsSelf(child) && facts_.state && state->vt == VT_I4)
            state->lVal |= facts_.state();
        return got;
    }
    long bits = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE;
    if (facts_.row_selected && facts_.row_selected(row))
        bits |= STATE_SYSTEM_SELECTED;
    if (facts_.row_ticked && facts_.row_ticked(row).value_or(false))
        bits |= STATE_SYSTEM_CHECKED;
    return Give(bits, state);
}

HRESULT DescribedAccessible::get_accHelp(VARIANT child, BSTR* help) {
    return system_->get_accHelp(child, help);
}
HRESULT DescribedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return system_->get_accHelpTopic(file, child, topic);
}
HRESULT DescribedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return system_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT DescribedAccessible::get_accFocus(VARIANT* child) {
    return system_->get_accFocus(child);
}
HRESULT DescribedAccessible::get_accSelection(VARIANT* children) {
    return system_->get_accSelection(children);
}
HRESULT DescribedAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return system_->get_accDefaultAction(child, action);
}
HRESULT DescribedAccessible::accSelect(long flags, VARIANT child) {
    return system_->accSelect(flags, child);
}
HRESULT DescribedAccessible::accLocation(long* left, long* top, long* width, long* height,
                                         VARIANT child) {
    return system_->accLocation(left, top, width, height, child);
}
HRESULT DescribedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return system_->accNavigate(direction, start, end);
}
HRESULT DescribedAccessible::accHitTest(long left, long top, VARIANT* child) {
    return system_->accHitTest(left, top, child);
}
HRESULT DescribedAccessible::accDoDefaultAction(VARIANT child) {
    return system_->accDoDefaultAction(child);
}
HRESULT DescribedAccessible::put_accName(VARIANT child, BSTR name) {
    return system_->put_accName(child, name);
}
HRESULT DescribedAccessible::put_accValue(VARIANT child, BSTR value) {
    return system_->put_accValue(child, value);
}

} // namespace norvane::windows
