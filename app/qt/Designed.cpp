#include "Designed.h"

#include "ProgramFont.h"

#include <QPalette>

namespace norvane::qt {

void SetFormLook(QWidget& form) {
    form.setFont(ProgramFont());
    QPalette colours = form.palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    form.setPalette(colours);
}

} // namespace norvane::qt
