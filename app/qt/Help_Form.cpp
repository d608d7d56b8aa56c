#include "Help_Form.h"

#include "Application.h"
#include "Designed.h"
#include "ProgramFont.h"
#include "Translation.h"
#include "WindowTexts.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace norvane;

THelpF::THelpF(QWidget* AOwner)
    : QDialog(AOwner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint) {
    namespace help = design::help_window;
    setObjectName(QStringLiteral("HelpF"));
    setWindowTitle(qt::Text(Translate(text_context::HELP_WINDOW, HELP_CAPTION)));
    qt::SetFormLook(*this);
    resize(help::CLIENT.width, help::CLIENT.height);
    setMinimumSize(qt::ClientLimit(help::MIN_OUTER));

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(ProgramFont());
    RichEdit1->setReadOnly(true);
    RichEdit1->setAccessibleName(qt::Text(HELP_CAPTION));
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(RichEdit1);
}

// A dialog would close on Esc; this window has no keyboard close.
void THelpF::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
}

// A dialog would centre itself over its owner; this window leaves its place to the window
// system, as for any new window.
void THelpF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
}

void THelpF::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    RunHandler([this] { FormResize(); });
}

void THelpF::FormResize() {
    WriteHelpText(*this);
}

void THelpF::Clear() {
    RichEdit1->clear();
    // Emptying the document does not touch the members, so the style and the first-line mark are
    // reset with it.
    style_ = QTextCharFormat();
    first_line_ = true;
}

// No colour of its own: the headings are drawn in the theme's text colour, as it changes.
void THelpF::SetBold() {
    style_.setFontWeight(QFont::Bold);
}

// Leaves the foreground alone: after a SetBold, plain lines stay black until Clear resets the
// style.
void THelpF::SetPlain() {
    style_.setFontWeight(QFont::Normal);
    style_.setFontItalic(false);
    style_.setFontUnderline(false);
    style_.setFontStrikeOut(false);
}

void THelpF::AddLine(std::u16string_view text) {
    QTextCursor end(RichEdit1->document());
    end.movePosition(QTextCursor::End);
    // An empty document already holds one block, which takes the first line. Later lines add a
    // block each, so three lines make three blocks with no empty one at the top.
    if (!first_line_)
        end.insertBlock();
    first_line_ = false;
    end.insertText(qt::Text(text), style_);
}
