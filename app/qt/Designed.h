#pragma once

#include "CaptionFit.h"
#include "WindowDesign.h"

#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

// The Qt windows built from the shared design: Qt works in pixels at 96 dots per inch and scales
// them itself (QT_SCALE_FACTOR).
namespace norvane::qt {

inline QString Text(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// The control with its designed name, at its designed place in its parent.
template <typename Widget> Widget* Place(Widget* widget, const design::Control& design) {
    widget->setObjectName(Text(design.name));
    widget->setGeometry(design.place.left, design.place.top, design.place.width,
                        design.place.height);
    return widget;
}

// The captioned control at its designed place, grown as `growth` says where its text needs more
// width in the face it is drawn with (Grown): designed widths are one face's measure of the
// English text.
void GrowToText(QWidget& captioned, const design::Control& design, Growth growth);

// A designed outer size limit as the limit of the client area, which is what Qt limits, so the
// client area is the designed one whatever frame the window manager draws.
inline QSize ClientLimit(design::Size outer) {
    const design::Size client = design::ClientLimit(outer);
    return {client.width, client.height};
}

// The label stands for the field: Tab and a screen reader relate them, and the field's
// accessible name is the label's caption without its access key and colon.
void Labelled(QLabel* label, QWidget* field);

// The look every window shares: Tahoma at 8 points on the button face, the theme's as it changes.
void SetFormLook(QWidget& form);

// Tab moves through the form's controls in this order (design::TabStops); each is found by its
// designed name.
void SetTabOrder(QWidget& form, std::span<const design::Control* const> stops);

} // namespace norvane::qt
