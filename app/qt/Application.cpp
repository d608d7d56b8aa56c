#include "Application.h"

#include "ExceptionText.h"
#include "Translation.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Norvane"));
    // The installed desktop entry and icon: window managers and task bars show this icon, and a
    // Wayland compositor finds the entry by this name. Without an installed icon, nothing changes.
    setDesktopFileName(QStringLiteral(NORVANE_APP_ID));
    setWindowIcon(QIcon::fromTheme(QStringLiteral(NORVANE_APP_ID)));
    const std::string_view language = norvane::Language();
    if (language != "en" &&
        qt_texts_.load(
            QStringLiteral("qtbase_") +
                QString::fromLatin1(language.data(), static_cast<qsizetype>(language.size())),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qt_texts_);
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
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          QString::fromStdString(norvane::ExceptionText(error)));
}
