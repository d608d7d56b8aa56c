/*
 * Shows a fixed help text in a read-only editor that fills the window. The constructor only builds
 * the empty editor; the text arrives with the resize event, which goes through RunHandler to
 * FormResize and rewrites the whole document from the line table. The key and show handlers skip
 * QDialog and call QWidget directly, which removes the dialog's own keyboard and placement
 * behaviour.
 */
#include "Help_Form.h"

#include "Application.h"
#include "ProgramFont.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

namespace {

struct HelpLine {
    bool bold;
    const char* text;
};

constexpr std::array<HelpLine, 12> HELP_LINES = {{
    {true, "Norvane"},
    {false, "This software is used to configure the Tarvelle Ostrum and Tarvelle Voltmere "
            "Ethernet communication cards."},
    {false, " "},
    {false, " "},
    {true, "Using Norvane"},
    {false, "When the program is started, it will scan your network for any device using an "
            "Anybus Ethernet card. Each device can be identified by its MAC Address. By "
            "double-clicking on one of the devices, you will bring up a window that will allow "
            "you to change the network details ( IP address, Subnet Mask, etc...) so that the "
            "device will work properly with your network."},
    {false, " "},
    {false, "It is recommended to turn DHCP off so that the address does not change when the "
            "unit is powered down."},
    {false, " "},
    {false, " "},
    {false, "Tarvelle Ostrum"},
    {false, "Tel: 555-0147"},
}};

// The window's limits are outer sizes; Qt limits the client area (frame as in the main window).
constexpr QSize MIN_OUTER_SIZE(350, 400);
constexpr QSize FRAME(8 + 8, 31 + 8);

} // namespace

THelpF::THelpF(QWidget* AOwner)
    : QDialog(AOwner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HelpF"));
    setWindowTitle(QStringLiteral("Norvane Help"));
    setFont(norvane::ProgramFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    resize(342, 366);
    // The client minimum comes to 334 by 361, that is 350 - 16 and 400 - 39, so the 342 by 366 set
    // above is within it.
    setMinimumSize(MIN_OUTER_SIZE - FRAME);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setFont(norvane::ProgramFont());
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Constructed on the dialog, the layout installs itself there; with zero margins the editor
    // follows the client area at each size.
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
    RunHandler([this] { FormResize(this); });
}

void THelpF::FormResize(QObject*) {
    // Clearing first keeps repeated size events from appending the text again.
    RichEdit1->clear();
    QTextCursor end(RichEdit1->document());
    bool first = true;
    for (const HelpLine& line : HELP_LINES) {
        // Each line carries its complete format, so a heading's bold cannot run on into the
        // paragraph below it.
        QTextCharFormat style;
        style.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
        style.setForeground(Qt::black);
        // Blocks are inserted between lines, not after them: a cleared document already has one
        // empty block, so twelve lines give twelve paragraphs with no blank one at either end.
        if (!first)
            end.insertBlock();
        first = false;
        end.insertText(QString::fromLatin1(line.text), style);
    }
}
