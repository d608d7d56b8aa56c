#pragma once

#include <QAccessibleWidget>

class TOrvSpinEdit;

// The spin edit as a screen reader meets it: a spin box named with its unit, whose value is the
// number and whose limits and step are the control's.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinEditAccessible(TOrvSpinEdit* spin);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    // As the buttons set it: shown at once, and OnChange fired when it differs.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TOrvSpinEdit* Spin() const;
};
