/*
 * Checks the help window THelpF: its text and formatting, its colours under a dark theme, its size
 * limits, and how it opens and closes. ExpectTheHelpText is the shared check of the document, run
 * after showing and after each resize to prove that the text is neither lost nor doubled. The
 * colour test changes the palette of the whole application and puts it back at the end. The key
 * test runs the window modally, with its script queued beforehand.
 */
#include "Help_Form.h"
#include "ModalScript.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The first eleven paragraphs, word for word; the blank ones hold a single space and are not
// empty. The twelfth is checked only by how it begins.
const std::vector<QString> HELP_TEXT = {
    "Norvane",
    "This software is used to configure the Tarvelle Ostrum and Tarvelle Voltmere Ethernet "
    "communication cards.",
    " ",
    " ",
    "Using Norvane",
    "When the program is started, it will scan your network for any device using an Anybus "
    "Ethernet card. Each device can be identified by its MAC Address. By double-clicking on one "
    "of the devices, you will bring up a window that will allow you to change the network "
    "details ( IP address, Subnet Mask, etc...) so that the device will work properly with your "
    "network.",
    " ",
    "It is recommended to turn DHCP off so that the address does not change when the unit is "
    "powered down.",
    " ",
    " ",
    "Tarvelle Ostrum",
};

// The twelve paragraphs, each with its text, bold or not, and in no colour of its own: the
// theme's text colour draws them.
void ExpectTheHelpText(const QTextEdit& text) {
    const QTextDocument& document = *text.document();
    // Stops this helper at a wrong count, since the lines below go by position.
    ASSERT_EQ(document.blockCount(), 12);
    int line = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++line) {
        SCOPED_TRACE(line + 1);
        if (line < static_cast<int>(HELP_TEXT.size()))
            EXPECT_EQ(block.text(), HELP_TEXT[line]);
        else
            EXPECT_TRUE(block.text().startsWith("Tel: 555-01")) << block.text().toStdString();
        // Counted from 0, these are "Norvane" and "Using Norvane"; no other paragraph may be bold.
        const bool heading = line == 0 || line == 4;
        // A paragraph can be made of several fragments, each with its own format, so each one is
        // checked.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat style = fragment.fragment().charFormat();
            EXPECT_EQ(style.fontWeight() == QFont::Bold, heading);
            EXPECT_FALSE(style.fontItalic() || style.fontUnderline() || style.fontStrikeOut());
            EXPECT_FALSE(style.hasProperty(QTextFormat::ForegroundBrush));
        }
    }
}

// A high contrast theme: light text on a dark ground. No line of the help may keep the standard
// theme's black, which would not show on it.
TEST(HelpFTest, TheTextIsDrawnInTheThemesTextColour) {
    // Kept because the palette belongs to the application, and the tests that follow need the
    // standard one.
    const QPalette standard = QApplication::palette();
    QPalette contrast = standard;
    contrast.setColor(QPalette::Base, Qt::black);
    contrast.setColor(QPalette::Text, Qt::white);
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    // Set before the window is built, so that colours picked during construction are put to the
    // test too.
    QApplication::setPalette(contrast);
    {
        THelpF help(nullptr);
        help.show();
        const QTextDocument& document = *help.RichEdit1->document();
        // An empty document would pass the loop below without a single check.
        ASSERT_GT(document.blockCount(), 1);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat style = fragment.fragment().charFormat();
                // A fragment without a brush of its own is drawn in the palette's text colour, so
                // only one that sets a colour needs to be compared.
                if (style.hasProperty(QTextFormat::ForegroundBrush)) {
                    EXPECT_EQ(style.foreground().color(), QColor(Qt::white))
                        << block.text().toStdString();
                }
            }
        }
    }
    QApplication::setPalette(standard);
}

TEST(HelpFTest, IsBuiltAsDesigned) {
    THelpF help(nullptr);
    EXPECT_EQ(help.windowTitle(), "Norvane Help");
    EXPECT_EQ(help.size(), QSize(342, 366));
    // At least 350 x 400 outside, less a frame of 16 x 39.
    EXPECT_EQ(help.minimumSize(), QSize(334, 361));
    EXPECT_TRUE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(help.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(help.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(help.RichEdit1->isReadOnly());
    EXPECT_EQ(help.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(help.RichEdit1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(help.RichEdit1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(help.RichEdit1->font().family(), "Tahoma");
    EXPECT_EQ(help.RichEdit1->font().pixelSize(), 11);
}

TEST(HelpFTest, ShowsTheTextAtOnceAndAfterEveryResize) {
    THelpF help(nullptr);
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    ExpectTheHelpText(*help.RichEdit1);
    EXPECT_EQ(help.RichEdit1->geometry(), help.rect());

    // Sizes wider, taller and larger than the first, with the first one, 342 x 366, again among
    // them.
    for (const QSize size : {QSize(500, 420), QSize(360, 700), QSize(342, 366), QSize(900, 900)}) {
        SCOPED_TRACE(size.width());
        help.resize(size);
        QTest::qWait(10);
        ExpectTheHelpText(*help.RichEdit1);
        EXPECT_EQ(help.RichEdit1->geometry(), help.rect());
    }
    // Called directly with the size unchanged: if the handler added the text instead of replacing
    // it, the count of twelve paragraphs would fail.
    for (int again = 0; again < 3; ++again)
        help.FormResize();
    ExpectTheHelpText(*help.RichEdit1);
}

TEST(HelpFTest, CannotBeMadeSmallerThanItsLimit) {
    THelpF help(nullptr);
    help.show();
    // Far below the minimum on both sides, so the window must stop at 334 x 361.
    help.resize(100, 100);
    QTest::qWait(10);
    EXPECT_EQ(help.size(), QSize(334, 361));
}

// It has no keyboard close, where a dialog closes on Esc and answers Enter.
TEST(HelpFTest, NoKeyClosesIt) {
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Esc", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        THelpF help(nullptr);
        norvane::ModalScript modals;
        bool open_after_key = false;
        // Queued before exec, which does not return until the window closes. Capturing by
        // reference is sound here because the script runs inside exec, while open_after_key still
        // exists.
        modals.Then([&](QWidget* modal) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, key);
            // Gives a close set off by the key time to take effect before the window's visibility
            // is read.
            QTest::qWait(10);
            open_after_key = modal->isVisible();
            // Ends exec; as the key must not close the window, the script has to.
            modal->close();
        });
        help.exec();
        EXPECT_TRUE(open_after_key);
        EXPECT_TRUE(modals.AllAnswered());
    }
}

// A dialog centres itself over its owner; this window keeps the place the window system gives
// a new window.
TEST(HelpFTest, OpensWhereTheWindowSystemPutsIt) {
    QWidget owner;
    // Placed away from the screen's corner, so that a window centred over it would be easy to tell
    // from one left where it was put.
    owner.setGeometry(500, 400, 600, 500);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    THelpF help(&owner);
    const QPoint unplaced = help.pos();
    help.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    EXPECT_EQ(help.pos(), unplaced);
    // Qt sets this attribute when a window is given a position by code, so it shows a move even if
    // the position happens to come out the same.
    EXPECT_FALSE(help.testAttribute(Qt::WA_Moved)) << "the window system chooses the place";
    EXPECT_NE(help.geometry().center(), owner.geometry().center());
}

} // namespace
