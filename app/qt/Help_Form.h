#pragma once

#include "HelpText.h"

#include <QDialog>
#include <QTextCharFormat>

class QTextEdit;

// A fixed text on what the program is for and how it is used, rewritten at every size
// notification. Shown modally; it has no buttons and no keyboard close: the user closes it with
// the close box or the system menu. The window system places it like any new window.
class THelpF : public QDialog, private norvane::HelpTextSink {
    Q_OBJECT

public:
    explicit THelpF(QWidget* AOwner);

    void FormResize();

    QTextEdit* RichEdit1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Clear() override;
    void SetBold() override;
    void SetPlain() override;
    void AddLine(std::u16string_view text) override;

    // The style of the insertion point: the next line added takes it.
    QTextCharFormat style_;
    bool first_line_ = true;
};
