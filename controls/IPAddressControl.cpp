#include "IPAddressControl.h"

#include "ControlNames.h"
#include "ControlsAccessibility.h"
#include "IPAddressEntry.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

namespace {

// Qt fills every property a font leaves unset from the parent's font, now and at each later
// change of it; a font that sets every property takes nothing from the parent.
QFont Whole(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

TCustomIPAddressControl::TCustomIPAddressControl(QWidget* AOwner)
    : QWidget(AOwner), FEntry(new norvane::IPAddressEntry(this)), FFields(*FEntry) {
    InstallControlsAccessibility();
    setFont(Whole(QApplication::font(this)));
    resize(121, 25);
    setFocusProxy(FEntry);
    setTabStop(true);
    // OnRangeError is assigned by the control's user at any time; the fields ask it each time.
    FFields.OnRangeError = [this](TIPAddrRange& range, int value, int field) {
        if (!OnRangeError)
            return false;
        OnRangeError(this, range, value, field);
        return true;
    };
    connect(FEntry, &norvane::IPAddressEntry::FieldChanged, this,
            [this](int box, int value) { FFields.FieldChanged(box, value); });
    connect(FEntry, &norvane::IPAddressEntry::Changed, this, [this] {
        if (OnChange)
            OnChange(this);
    });
    connect(FEntry, &norvane::IPAddressEntry::FocusGained, this, [this] {
        if (OnEnter)
            OnEnter(this);
    });
    connect(FEntry, &norvane::IPAddressEntry::FocusLost, this, [this] {
        if (OnExit)
            OnExit(this);
    });
}

QString TCustomIPAddressControl::IPAddress() {
    return QString::fromStdU16String(FFields.IPAddress());
}

void TCustomIPAddressControl::setIPAddress(const QString& value) {
    FFields.SetIPAddress(value.toStdU16String());
}

void TCustomIPAddressControl::setAutoSize(bool value) {
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    if (FAutoSize) {
        FitToFont();
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

QColor TCustomIPAddressControl::Color() const {
    return palette().color(QPalette::Base);
}

void TCustomIPAddressControl::setColor(const QColor& value) {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, value);
    setPalette(colours);
}

bool TCustomIPAddressControl::TabStop() const {
    return focusPolicy() == Qt::StrongFocus;
}

void TCustomIPAddressControl::setTabStop(bool value) {
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
    FEntry->SetTabStop(value);
}

// A font set with properties left open has just been completed by Qt from the parent's font
// as it is now; kept whole, it takes nothing from later changes of the parent's font.
void TCustomIPAddressControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        if (font().resolveMask() != QFont::AllPropertiesResolved)
            setFont(Whole(font()));
        else
            FitToFont();
    }
    QWidget::changeEvent(event);
}

void TCustomIPAddressControl::resizeEvent(QResizeEvent*) {
    FEntry->setGeometry(rect());
    if (OnResize)
        OnResize(this);
}

void TCustomIPAddressControl::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
    FEntry->NameBoxes(self->text(QAccessible::Name));
}

void TCustomIPAddressControl::SetFieldWithinRange(int n, int value) {
    const TIPAddrRange& range = FFields.Range(n);
    const int lower = range.LowerLimit();
    const int upper = range.UpperLimit();
    if (lower > upper)
        return;
    FFields.SetField(n, std::clamp(value, lower, upper));
}

void TCustomIPAddressControl::FitToFont() {
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 8;
    if (FAutoSize)
        setFixedHeight(height);
    resize(8 * (metrics.maxWidth() + 8), height);
}
