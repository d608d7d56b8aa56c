#pragma once

#include <QObject>
#include <functional>

// A control's notification; the argument is the control that sends it.
using TNotifyEvent = std::function<void(QObject* Sender)>;
