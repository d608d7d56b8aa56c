#pragma once

#include <QApplication>
#include <QTranslator>
#include <exception>

// The application object. An exception that escapes an event handler is shown in the error box
// and the event loop goes on. Qt's own texts (the message boxes' buttons, the entries' menus)
// follow the language chosen before it is made, from Qt's catalogs where they are installed.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The error box: the exception's message (empty when it is not a std::exception) under the
    // application's name, with the error icon and OK.
    static void ShowException(std::exception_ptr error);

private:
    QTranslator qt_texts_;
};

// Runs one window handler and shows whatever it throws in the error box. The window library is
// built without exception support, so a handler's exception must stop here rather than unwind
// through its frames on the way to notify().
template <typename Handler> void RunHandler(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        Application::ShowException(std::current_exception());
    }
}
