// Shows the four windows at once, over scripted cards and no socket, for a screen reader's view
// of them read from outside. Writes the file named by its argument once every window is on the
// screen, and runs until it is ended.
#include "Commission_Form.h"
#include "Config_Form.h"
#include "CycleFakes.h"
#include "FakeSegment.h"
#include "Help_Form.h"
#include "Main.h"
#include "WindowCards.h"

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace norvane;
namespace fakes = norvane::testing;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;

    fakes::Log log;
    fakes::FakeNetwork network{log, {"127.0.0.1"}};
    for (const std::u16string& reply : fakes::FourCards())
        network.script["127.0.0.1"].push_back(fakes::Reply(reply));
    TMainF main_window(network.AsNetwork(), [](const QString&) { return true; });
    main_window.show();

    Anybus card = fakes::DialogCard();
    TConfigF config(&main_window, card);
    config.show();

    THelpF help(&main_window);
    help.show();

    commission::testing::FakeSegment segment;
    segment.cards = {commission::testing::Card(u"00:30:11:00:00:00", u"192.0.2.60", u""),
                     commission::testing::Card(u"00:30:11:00:00:01", u"192.0.2.61", u"")};
    TCommissionF commission(&main_window, commission::ScanLan(segment.MakeLan()),
                            segment.MakeLan());
    commission.show();
    // The first card ticked by the user, the second left.
    commission.Cards_List->item(0, 0)->setCheckState(Qt::Checked);

    for (QWidget* window :
         std::initializer_list<QWidget*>{&main_window, &config, &help, &commission})
        if (!QTest::qWaitForWindowExposed(window))
            return 3;
    QFile ready(QString::fromLocal8Bit(argv[1]));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();
    return application.exec();
}
