/*
 * Checks that an exception leaving an event handler, or a function passed to RunHandler, ends in a
 * message box and not in the caller. Each test queues its answer in a ModalScript first, because
 * the call that throws returns only after the box has been closed. The tests build no application
 * object themselves and need one to exist before they run.
 */
#include "Application.h"

#include "ModalScript.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMessageBox>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using norvane::ModalScript;

// An object whose event handler throws.
class Throwing : public QObject {
public:
    explicit Throwing(std::function<void()> fault) : fault_(std::move(fault)) {}

protected:
    // QObject::event passes events of type QEvent::User and above here, so sending one such event
    // runs the fault inside event delivery.
    void customEvent(QEvent*) override { fault_(); }

private:
    std::function<void()> fault_;
};

struct Shown {
    QString title;
    QString text;
    // Starting from NoIcon makes the icon check fail if no box was ever opened.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

TEST(ApplicationTest, WhatEscapesAHandlerIsShownInTheErrorBox) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        QString message;
    };
    const Case cases[] = {
        {"escaping to the event loop", [] { throw std::runtime_error("Address in use"); },
         "Address in use"},
        {"not a std::exception: empty message", [] { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModalScript modals;
        Shown shown;
        modals.Then([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(QMessageBox::Ok)->click();
        });
        Throwing receiver(c.fault);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);

        EXPECT_EQ(modals.answered, 1);
        EXPECT_EQ(shown.title, "Norvane");
        // A thrown int carries no what() text, so its box is expected with an empty message.
        EXPECT_EQ(shown.text, c.message);
        EXPECT_EQ(shown.icon, QMessageBox::Critical);
        EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    }
}

TEST(ApplicationTest, RunHandlerShowsTheErrorAndReturns) {
    ModalScript modals;
    QString text;
    modals.Then([&text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    RunHandler([] { throw std::runtime_error("Network is unreachable"); });
    EXPECT_EQ(modals.answered, 1);
    EXPECT_EQ(text, "Network is unreachable");
}

} // namespace
