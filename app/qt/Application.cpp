#include "Application.h"

#include <QIcon>
#include <QMessageBox>
#include <stdexcept>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Norvane"));
    // The installed desktop entry and icon: window managers and task bars show this icon, and a
    // Wayland compositor finds the entry by this name. Without an installed icon, nothing changes.
    setDesktopFileName(QStringLiteral(NORVANE_APP_ID));
    setWindowIcon(QIcon::fromTheme(QStringLiteral(NORVANE_APP_ID)));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

void Application::ShowException(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        message = QString::fromLocal8Bit(known.what());
    } catch (...) {
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}
