#pragma once

#include <QDialog>

class QTextEdit;

// A fixed text on what the program is for and how it is used, rewritten at every size
// notification. Shown modally; it has no buttons.
class THelpF : public QDialog {
    Q_OBJECT

public:
    explicit THelpF(QWidget* AOwner);

    void FormResize(QObject* Sender);

    QTextEdit* RichEdit1;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
