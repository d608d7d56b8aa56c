#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace norvane {

// Runs `act` once, as soon as the widget that `find` returns is shown, from inside the event loop
// that shows it: a modal window or a menu runs its own loop, within the call that opened it.
// Each call polls with a timer of its own, so one can be set up from inside another's `act`.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, find = std::move(find), act = std::move(act)] {
                         QWidget* shown = find();
                         if (shown == nullptr || !shown->isVisible())
                             return;
                         poll->stop();
                         poll->deleteLater();
                         act(*shown);
                     });
    poll->start(5);
}

// WhenShown for the active modal window, once it is a `Modal`.
template <class Modal> void WhenModal(std::function<void(Modal&)> act) {
    WhenShown([] { return qobject_cast<Modal*>(QApplication::activeModalWidget()); },
              [act = std::move(act)](QWidget& modal) { act(static_cast<Modal&>(modal)); });
}

} // namespace norvane
