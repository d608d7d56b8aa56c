#pragma once

#include "Form.h"
#include "HelpText.h"
#include "RichEdit.h"

// A fixed text on what the program is for and how it is used, rewritten at every size
// notification. Shown modally; it has no buttons and no keyboard close: the user closes it with
// the close box or the system menu. The system places it like any new window.
class THelpF : public norvane::windows::Form, private norvane::HelpTextSink {
public:
    explicit THelpF(HWND AOwner);

    void FormResize();

private:
    void OnResize() override;
    // The text's colour is the system's as it was when written: written again.
    void OnColoursChanged() override;

    void Clear() override;
    void SetBold() override;
    void SetPlain() override;
    void AddLine(std::u16string_view text) override;

    norvane::windows::RichEdit RichEdit1;
    bool first_line_ = true;
};
