/*
 * Relays the clicks of two stacked arrow buttons as the widget's own signals, so an owner connects
 * to this widget alone.
 */
#include "SpinButton.h"

#include "ControlNames.h"

#include <QToolButton>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, std::u16string_view name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAccessibleName(QString::fromStdU16String(std::u16string(name)));
    button->setAutoRepeat(true);
    // A click must leave the focus, and so the typed text, in the edit field beside it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent),
      up_(ArrowButton(Qt::UpArrow, norvane::ControlText(norvane::SPIN_UP_NAME), this)),
      down_(ArrowButton(Qt::DownArrow, norvane::ControlText(norvane::SPIN_DOWN_NAME), this)) {
    up_->setObjectName(QStringLiteral("up"));
    down_->setObjectName(QStringLiteral("down"));
    // Auto-repeat makes a held button emit clicked repeatedly, and each one is passed on, without
    // its checked argument.
    connect(up_, &QToolButton::clicked, this, &SpinButton::OnUpClick);
    connect(down_, &QToolButton::clicked, this, &SpinButton::OnDownClick);
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Halving rounds down and the lower button takes the remainder, so no row stays uncovered:
    // height 21 gives 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}
