#pragma once

#include <QAccessibleWidget>

class TCustomIPAddressControl;

// The address entry as a screen reader meets it: one editable text, named by its label, whose
// text is the dotted address its boxes show. The boxes are its parts, each named for its place.
class IPAddressAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit IPAddressAccessible(TCustomIPAddressControl* entry);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    // Read only from outside: typing goes into the boxes, which are line edits of their own.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString Shown() const;
};
