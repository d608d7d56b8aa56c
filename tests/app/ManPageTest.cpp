#include "CycleFakes.h"
#include "Main.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace norvane {
namespace {

// norvane(1) is written by hand, as the window program has no --help to check it against: it
// describes each of the main window's buttons under the button's caption.
TEST(ManPageTest, DescribesEveryButtonOfTheMainWindow) {
    QFile file(QStringLiteral(NORVANE_MAN_PAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << NORVANE_MAN_PAGE;
    const QString page = QString::fromUtf8(file.readAll());

    testing::Log log;
    testing::FakeNetwork network(log);
    const TMainF window(network.AsNetwork(), [](const QString&) { return true; });
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons)
        EXPECT_TRUE(page.contains(QStringLiteral(".TP\n.B %1\n").arg(button->text())))
            << "norvane(1) has no item for the button " << button->text().toStdString();
}

} // namespace
} // namespace norvane
