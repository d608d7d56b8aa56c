// Starts Norvane's main window as the program does, on the real network, and saves screenshots
// taken from the display: the main window after its first scan, the configure dialog opened by
// "Edit", the help window opened by "Help", the grid's menu, and the "Commission Cards" window
// with every card ticked and filled from 192.0.2.50, then watching with "Assign as they appear".
// For the demo lab only: it scans at once. Under a scale factor (QT_SCALE_FACTOR=2) the files are
// named for it: main-window@2x.png.
#include "Application.h"
#include "CommissionTexts.h"
#include "Commission_Form.h"
#include "DesktopLanguage.h"
#include "IPAddressControl.h"
#include "Main.h"
#include "ModalScript.h"
#include "NetworkNamespace.h"
#include "StringGrid.h"
#include "Translation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

bool Save(QWidget& window, const QString& file) {
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    // Let the window manager (if any) and the first paint settle.
    QTest::qWait(300);
    window.repaint();
    QGuiApplication::sync();
    const bool saved = window.screen()->grabWindow(window.winId()).save(file);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: norvane_screenshots FOLDER\n");
        return 2;
    }
    if (!norvane::lab::InLabNetworkNamespace()) {
        std::fprintf(stderr, "%s\n",
                     norvane::lab::OutsideLabRefusal("norvane_screenshots").c_str());
        return 1;
    }
    // In the desktop's language, as the program chooses it (LANG=de_DE.UTF-8 for German).
    norvane::SetLanguage(norvane::LanguageOfLocale(norvane::LocaleVariablesOfProcess()));
    Application application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);

    TMainF MainF;
    MainF.show();
    const qreal scale = MainF.devicePixelRatio();
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const auto file = [&](const char* name) { return folder + "/" + name + suffix + ".png"; };
    bool saved = Save(MainF, file("main-window"));
    if (!MainF.edit_B->isVisible()) {
        std::fprintf(stderr, "norvane_screenshots: the scan found no card\n");
        return 1;
    }
    norvane::ModalScript modals;
    modals.Then([&](QWidget* dialog) {
        saved = Save(*dialog, file("configure-dialog")) && saved;
        dialog->close();
    });
    MainF.edit_B->click();
    modals.Then([&](QWidget* help) {
        saved = Save(*help, file("help-window")) && saved;
        help->close();
    });
    MainF.Button1->click();

    QMenu* menu = MainF.GridMenu();
    menu->popup(MainF.StringGrid1->mapToGlobal(QPoint(120, 40)));
    saved = Save(*menu, file("grid-menu")) && saved;
    menu->close();
    modals.Then([&](QWidget* dialog) {
        auto* commission = qobject_cast<TCommissionF*>(dialog);
        if (commission != nullptr) {
            for (int row = 0; row < commission->Cards_List->rowCount(); ++row)
                commission->Cards_List->item(row, 0)->setCheckState(Qt::Checked);
            commission->First_Edit->setIPAddress(QStringLiteral("192.0.2.50"));
            commission->HostNames_Edit->setText(QStringLiteral("press-{n:02}"));
            commission->Fill_B->click();
        }
        saved = commission != nullptr && Save(*dialog, file("commission-window")) && saved;
        dialog->close();
    });
    MainF.OpenCommission();
    // Watching, with "Assign as they appear", once the first round has listed the cards.
    modals.Then([&](QWidget* dialog) {
        auto* commission = qobject_cast<TCommissionF*>(dialog);
        bool shot = false;
        if (commission != nullptr) {
            commission->First_Edit->setIPAddress(QStringLiteral("192.0.2.100"));
            commission->HostNames_Edit->setText(QStringLiteral("line-{n:02}"));
            commission->Assign_CB->setChecked(true);
            // The status line in the window's language: watching, and no longer of no card.
            const QString watching = QString::fromStdU16String(
                norvane::CommissionLine(norvane::commission_text::WATCHING, {u""}));
            const QString of_none = QString::fromStdU16String(norvane::CommissionLine(
                norvane::commission_text::WATCHING, {norvane::CardCount(0)}));
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, commission, [&] {
                const QString status = commission->Status_Label->text();
                if (shot || !status.startsWith(watching) || status.startsWith(of_none))
                    return;
                shot = true;
                saved = Save(*dialog, file("commission-watching")) && saved;
                commission->Watch_B->click();
            });
            poll.start(50);
            // The watch runs inside the click until the second click above stops it.
            commission->Watch_B->click();
        }
        saved = shot && saved;
        dialog->close();
    });
    MainF.OpenCommission();
    return saved && modals.AllAnswered() ? 0 : 1;
}
