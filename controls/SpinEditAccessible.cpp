/*
 * Answers accessibility queries from the live control and keeps no copy of its value, limits or
 * texts.
 */
#include "SpinEditAccessible.h"

#include "ControlNames.h"
#include "Orvspinedit.h"

SpinEditAccessible::SpinEditAccessible(TOrvSpinEdit* spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox) {}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The value interface is a second base with its own address in the object; a void pointer
    // can't adjust for that later, so the cast comes first.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SpinEditAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name)
        return Spin()->NameWithUnit();
    if (type == QAccessible::Value)
        return Spin()->ShownText();
    return QAccessibleWidget::text(type);
}

QVariant SpinEditAccessible::currentValue() const {
    return Spin()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
    // A variant that doesn't convert to a number gives 0 here, and that 0 is passed on.
    Spin()->SetValueByUser(value.toDouble());
}

QVariant SpinEditAccessible::maximumValue() const {
    return Spin()->Max();
}

QVariant SpinEditAccessible::minimumValue() const {
    return Spin()->Min();
}

QVariant SpinEditAccessible::minimumStepSize() const {
    return Spin()->Increment();
}

TOrvSpinEdit* SpinEditAccessible::Spin() const {
    // The unchecked downcast holds because the constructor takes only a TOrvSpinEdit.
    return static_cast<TOrvSpinEdit*>(widget());
}
