/*
 * Answers a screen reader's questions about the address entry. The value, the character count and
 * every substring come from one helper that asks the control afresh, so no copied text can go
 * stale.
 */
#include "IPAddressAccessible.h"

#include "IPAddressControl.h"

IPAddressAccessible::IPAddressAccessible(TCustomIPAddressControl* entry)
    : QAccessibleWidget(entry, QAccessible::EditableText) {}

void* IPAddressAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is a second base class, so the cast has to adjust the pointer before it
    // becomes a void*.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString IPAddressAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return Shown();
    return QAccessibleWidget::text(type);
}

QAccessible::State IPAddressAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
}

void IPAddressAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString IPAddressAccessible::text(int startOffset, int endOffset) const {
    return Shown().mid(startOffset, endOffset - startOffset);
}

int IPAddressAccessible::characterCount() const {
    return static_cast<int>(Shown().size());
}

// Reports the whole text as a single run without attributes.
QString IPAddressAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString IPAddressAccessible::Shown() const {
    return static_cast<const TCustomIPAddressControl*>(widget())->ShownAddress();
}
