#include "Designed.h"

#include "ControlNames.h"
#include "ProgramFont.h"

#include <QPalette>

namespace norvane::qt {

void SetFormLook(QWidget& form) {
    form.setFont(ProgramFont());
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    form.setPalette(colours);
}

void Labelled(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(
        QString::fromStdU16String(CaptionName(label->text().toStdU16String())));
}

void SetTabOrder(QWidget& form, std::span<const design::Control* const> stops) {
    QWidget* previous = nullptr;
    for (const design::Control* stop : stops) {
        QWidget* const control = form.findChild<QWidget*>(Text(stop->name));
        if (previous != nullptr)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace norvane::qt
