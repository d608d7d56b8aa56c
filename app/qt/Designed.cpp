#include "Designed.h"

#include "ControlNames.h"
#include "ProgramFont.h"
#include "ThemeColours.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

namespace norvane::qt {

void SetFormLook(QWidget& form) {
    form.setFont(ProgramFont());
    FollowPalette(form, [&form] {
        QPalette colours = form.palette();
        colours.setColor(QPalette::Window, QApplication::palette(&form).color(QPalette::Button));
        form.setPalette(colours);
    });
}

void GrowToText(QWidget& captioned, const design::Control& design, Growth growth) {
    int needed = captioned.sizeHint().width();
    // A push button's hint keeps a least width of its own; its text needs only this.
    if (const auto* button = qobject_cast<const QPushButton*>(&captioned)) {
        const QStyle* style = button->style();
        needed = button->fontMetrics().horizontalAdvance(button->text()) +
                 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    const design::Rect place = Grown(design.place, needed, growth);
    captioned.setGeometry(place.left, place.top, place.width, place.height);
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
