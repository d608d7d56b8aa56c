#pragma once

#include "AccessibleFacts.h"

#include <windows.h>

namespace norvane::windows {

// Tells screen readers the facts of a control from now on, until it is destroyed: its MSAA
// client object (WM_GETOBJECT) is the system's with the facts put over it. Again for the same
// control, the new facts replace the old.
void DescribeControl(HWND control, AccessibleFacts facts);

// Names a control (by the label before it, or by what it shows), its other facts kept.
void NameControl(HWND control, std::wstring name);

// A control of the system's own classes with the role and state that its class and style give
// it, where the system's object does not tell them: a button's kind and tick, a label's text,
// a progress bar's position.
void DescribeStandardControl(HWND control);

// A list view in report mode named `name`: its rows read as its children, each by its columns'
// headings and texts and, with tick boxes, ticked or not; its header's columns by their headings,
// one without a heading as `untitled`.
void DescribeList(HWND list, std::wstring name, std::wstring untitled);

// Marks a control's text as a live region that screen readers read out when it changes, once
// they have said what they are saying ("polite"). Where the system has no such marks, the
// control goes without.
void MarkLive(HWND control);

// Tells screen readers that the text of a control marked live has changed, as the system's own
// controls tell of their changes.
void AnnounceTextChange(HWND control);

} // namespace norvane::windows
