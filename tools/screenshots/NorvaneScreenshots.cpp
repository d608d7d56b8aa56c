// Starts Norvane's main window as the program does, on the real network, and saves screenshots
// taken from the display: the main window after its first scan, the configure dialog opened by
// "Edit" and the help window opened by "Help". For the demo lab only: it scans at once. Under a
// scale factor (QT_SCALE_FACTOR=2) the files are named for it: main-window@2x.png.
#include "Application.h"
#include "Main.h"
#include "ModalScript.h"
#include "NetworkNamespace.h"

#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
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
    return saved && modals.AllAnswered() ? 0 : 1;
}
