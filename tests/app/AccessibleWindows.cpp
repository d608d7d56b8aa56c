// Shows the four windows at once, over scripted cards and no socket, for a screen reader's view
// of them read from outside. Writes the file named by its first argument once every window is on
// the screen; once the file named by its second appears, applies a new address to the ticked
// card, so that the status line and the progress bar change as a reader listens. Runs until it
// is ended.
#include "Commission_Form.h"
#include "Config_Form.h"
#include "CycleFakes.h"
#include "FakeSegment.h"
#include "Help_Form.h"
#include "Main.h"
#include "WindowCards.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <utility>

using namespace norvane;
namespace fakes = norvane::testing;

constexpr int CHANGE_SHOWN_MS = 1000;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3)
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
    // Silent for a few scans after the command, so that the wait shows its progress.
    segment.cards[0].restart_scans = 3;
    // After each change of what the wait shows, the wait pauses long enough in truth for a reader
    // to read it; the values the bar takes while shown are written for the reader to compare.
    TCommissionF* window = nullptr;
    QStringList values;
    commission::Lan lan = segment.MakeLan();
    lan.pause = [&, fake = lan.pause, shown = QString()](int ms, std::stop_token stop) mutable {
        fake(ms, stop);
        const QString now = window->Status_Label->text() + u'\n' + values.join(u' ');
        if (std::exchange(shown, now) != now)
            QTest::qWait(CHANGE_SHOWN_MS);
    };
    TCommissionF commission(&main_window, commission::ScanLan(segment.MakeLan()), lan);
    window = &commission;
    QObject::connect(commission.Wait_Progress, &QProgressBar::valueChanged, [&](int value) {
        if (commission.Wait_Progress->isVisible())
            values << QString::number(value);
    });
    commission.show();
    // The first card ticked by the user, the second left.
    commission.Cards_List->item(0, 0)->setCheckState(Qt::Checked);

    for (QWidget* top : std::initializer_list<QWidget*>{&main_window, &config, &help, &commission})
        if (!QTest::qWaitForWindowExposed(top))
            return 3;
    QFile ready(QString::fromLocal8Bit(argv[1]));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();

    const QString listening = QString::fromLocal8Bit(argv[2]);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QFile::exists(listening))
            return;
        poll.stop();
        // The program hears of the reader's new listeners a moment after the reader says so; a
        // loaded machine takes longer.
        QTimer::singleShot(2000, &commission, [&] {
            commission.Cards_List->item(0, static_cast<int>(CommissionColumn::NewIp))
                ->setText(QStringLiteral("192.0.2.10"));
            commission.Apply_B->click();
            QFile written(listening + QStringLiteral(".values"));
            if (written.open(QIODevice::WriteOnly))
                written.write(values.join(u' ').toUtf8());
        });
    });
    poll.start(100);
    return application.exec();
}
