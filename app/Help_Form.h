#pragma once

#include <QDialog>

class QTextEdit;

// A fixed text on what the program is for and how it is used, rewritten at every size
// notification. Shown modally; it has no buttons and no keyboard close: the user closes it with
// the close box or the system menu. The window system places it like any new window.
class THelpF : public QDialog {
    Q_OBJECT

public:
    explicit THelpF(QWidget* AOwner);

    void FormResize(QObject* Sender);

    QTextEdit* RichEdit1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
