#include "Anybus.h"
#include "Config_Form.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

// Shows the configure dialog on a typical card over a stand-in owner window and saves a
// screen shot of the dialog with its window frame. Run it on an X display with a window
// manager, such as a virtual one (scripts/screenshot-config-dialog).
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    QWidget owner;
    owner.setWindowTitle(QStringLiteral("Norvane"));
    owner.resize(700, 480);
    owner.show();

    norvane::Anybus card;
    card.mac = u"00-30-11-0A-3F-C2";
    card.ip = u"192.168.0.50";
    card.sn = u"255.255.255.0";
    card.gw = u"192.168.0.1";
    card.dhcp = u"OFF";
    card.pswd = u"ON";
    card.hn = u"press-line-3";
    card.dns1 = u"192.168.0.1";
    card.dns2 = u"0.0.0.0";
    TConfigF dialog(&owner, card);
    dialog.show();

    // Time for the window manager to frame and paint the window.
    QTimer::singleShot(1500, &dialog, [&] {
        // The platform window knows the frame that the window manager added.
        const QRect frame = dialog.windowHandle()->frameGeometry().adjusted(-6, -6, 6, 6);
        const QPixmap shot =
            dialog.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        const bool saved = shot.save(output);
        const QSize outer = dialog.windowHandle()->frameGeometry().size();
        std::fprintf(stderr, "%s %s (outer size %dx%d, client %dx%d)\n",
                     saved ? "saved" : "could not save", argv[1], outer.width(), outer.height(),
                     dialog.width(), dialog.height());
        application.exit(saved ? 0 : 1);
    });
    return application.exec();
}
