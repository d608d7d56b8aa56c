#pragma once

#include <QLabel>

// A line that tells how a job goes: a screen reader hears it as a status bar, named by its text,
// and so speaks each new text as it is shown.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);
};
