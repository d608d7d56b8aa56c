// A theme switched while the windows are open: every colour they take from the palette follows.
#include "Commission_Form.h"
#include "Config_Form.h"
#include "CycleFakes.h"
#include "FakeSegment.h"
#include "Help_Form.h"
#include "IPAddressControl.h"
#include "Main.h"
#include "WindowCards.h"

#include <QApplication>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using norvane::testing::DialogCard;

constexpr QPalette::ColorRole ROLES[] = {QPalette::Window, QPalette::WindowText,
                                         QPalette::Base,   QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText};

// Yellow on black, with a button face of its own so that what is derived from it shows.
QPalette HighContrast() {
    QPalette contrast = QApplication::palette();
    contrast.setColor(QPalette::Window, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::yellow);
    contrast.setColor(QPalette::Base, Qt::black);
    contrast.setColor(QPalette::Text, Qt::yellow);
    contrast.setColor(QPalette::Button, QColor(0, 0, 0x60));
    contrast.setColor(QPalette::ButtonText, Qt::yellow);
    return contrast;
}

// The colour each line of the help is drawn in: its own, or the text colour of the edit.
std::vector<QColor> HelpColours(const QTextEdit& text) {
    std::vector<QColor> colours;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat style = fragment.fragment().charFormat();
            colours.push_back(style.hasProperty(QTextFormat::ForegroundBrush)
                                  ? style.foreground().color()
                                  : text.palette().color(QPalette::Text));
        }
    return colours;
}

// A window and the colour of its face: the designed windows are drawn on the button face.
struct Shown {
    QWidget* window;
    QPalette::ColorRole face;
};

// The windows as the desktop shows them, each with what it derives from the palette: the faces,
// the edits' backgrounds (greyed where disabled), the address entries' and the help's text.
void ExpectThemeColours(const std::vector<Shown>& windows, const TConfigF& dialog,
                        const THelpF& help, const QPalette& theme) {
    std::set<QRgb> colours;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : ROLES)
            colours.insert(theme.color(group, role).rgba());
    for (const Shown& shown : windows) {
        SCOPED_TRACE(shown.window->objectName().toStdString());
        EXPECT_EQ(shown.window->palette().color(QPalette::Window), theme.color(shown.face));
        // No control keeps a colour of the theme before.
        for (const QWidget* control : shown.window->findChildren<QWidget*>())
            for (const QPalette::ColorRole role : ROLES)
                EXPECT_TRUE(colours.count(control->palette().color(role).rgba()))
                    << control->metaObject()->className() << " "
                    << control->objectName().toStdString() << " role " << role;
    }
    EXPECT_EQ(dialog.HN_Edit->palette().color(QPalette::Base), theme.color(QPalette::Base));
    EXPECT_FALSE(dialog.new_password_Edit->isEnabled());
    EXPECT_EQ(dialog.new_password_Edit->palette().color(QPalette::Base),
              theme.color(QPalette::Button));
    EXPECT_EQ(dialog.IP_Edit->Color(), theme.color(QPalette::Base));
    for (const QColor& colour : HelpColours(*help.RichEdit1))
        EXPECT_EQ(colour, theme.color(QPalette::Text));
}

TEST(ThemeColoursTest, TheWindowsFollowTheThemeWhileTheyAreOpen) {
    const QPalette standard = QApplication::palette();
    norvane::testing::Log log;
    norvane::testing::FakeNetwork network{log, {}};
    TMainF main(network.AsNetwork(), [](const QString&) { return true; });
    norvane::Anybus card = DialogCard();
    TConfigF dialog(&main, card);
    THelpF help(&main);
    norvane::commission::testing::FakeSegment segment;
    segment.cards = {norvane::commission::testing::Card(u"00:30:11:00:00:00", u"192.0.2.60", u"")};
    TCommissionF commission(&main, norvane::commission::ScanLan(segment.MakeLan()),
                            segment.MakeLan());
    const std::vector<Shown> windows = {{&main, QPalette::Button},
                                        {&dialog, QPalette::Button},
                                        {&help, QPalette::Button},
                                        {&commission, QPalette::Window}};
    for (const Shown& shown : windows)
        shown.window->show();
    ExpectThemeColours(windows, dialog, help, standard);

    {
        SCOPED_TRACE("high contrast");
        // The windows hear of it from the event loop.
        QApplication::setPalette(HighContrast());
        QApplication::processEvents();
        ExpectThemeColours(windows, dialog, help, HighContrast());
    }
    SCOPED_TRACE("back to the standard theme");
    QApplication::setPalette(standard);
    QApplication::processEvents();
    ExpectThemeColours(windows, dialog, help, standard);
}

} // namespace
