#pragma once

#include "AddressFields.h"
#include "TNotifyEvent.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

namespace norvane {
class IPAddressEntry;
}

// The values one address field accepts when set from code.
using TIPAddrRange = norvane::AddressRange;

// Field counts from 1. IPRange holds the field's limits; it is a copy, so a handler that
// changes or assigns it leaves the control's range as it was.
using TRangeErrorEvent =
    std::function<void(QObject* Sender, TIPAddrRange& IPRange, int Value, int Field)>;

// An IPv4 address entry. It keeps four stored values apart from the four boxes the user
// types into; the text in and out is dotted decimal, and text that is not an address gives
// a blank entry rather than an error. Its font is its own: a parent's font never reaches it,
// and every change of it refits the size.
class TCustomIPAddressControl : public QWidget {
    Q_OBJECT

public:
    explicit TCustomIPAddressControl(QWidget* AOwner = nullptr);

    // Writing a value outside the field's range calls OnRangeError and stores the value;
    // without a handler it stores 255 and throws ERangeError. Either way the entry then
    // shows all four stored values, unless the throw ended the write.
    int Field0() const { return FFields.Field(0); }
    void setField0(int value) { FFields.SetField(0, value); }
    int Field1() const { return FFields.Field(1); }
    void setField1(int value) { FFields.SetField(1, value); }
    int Field2() const { return FFields.Field(2); }
    void setField2(int value) { FFields.SetField(2, value); }
    int Field3() const { return FFields.Field(3); }
    void setField3(int value) { FFields.SetField(3, value); }

    // Reading gives the field's own range; writing copies the limits and confines the box.
    TIPAddrRange& RangeField0() { return FFields.Range(0); }
    void setRangeField0(const TIPAddrRange& value) { FFields.AssignRange(0, value); }
    TIPAddrRange& RangeFiled1() { return FFields.Range(1); }
    void setRangeFiled1(const TIPAddrRange& value) { FFields.AssignRange(1, value); }
    TIPAddrRange& RangeField2() { return FFields.Range(2); }
    void setRangeField2(const TIPAddrRange& value) { FFields.AssignRange(2, value); }
    TIPAddrRange& RangeFiled3() { return FFields.Range(3); }
    void setRangeFiled3(const TIPAddrRange& value) { FFields.AssignRange(3, value); }

    // The empty text when the entry is blank. Otherwise the stored values, which first take
    // over what the boxes show when they differ (an empty box as 0).
    QString IPAddress();
    // Never throws: text that is not an address leaves the entry blank, and the parts read
    // before the failure keep their new stored values.
    void setIPAddress(const QString& value);

    // Writing true empties the boxes and keeps the stored values; writing false does nothing.
    bool IsBlank() const { return FFields.IsBlank(); }
    void setIsBlank(bool value) { FFields.SetIsBlank(value); }
    // The boxes (an empty one as 0) differ from the stored values.
    bool Modified() const { return FFields.Modified(); }
    // What the boxes show, dotted; the empty text when they are all empty.
    QString ShownAddress() const { return QString::fromStdU16String(FFields.ShownAddress()); }

    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool value);
    // Background of the boxes: the theme's, as it changes, until one is set.
    QColor Color() const;
    void setColor(const QColor& value);
    bool TabStop() const;
    void setTabStop(bool value);

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;
    TRangeErrorEvent OnRangeError;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Names the boxes after the entry's accessible name (its own or its label's) as it is then.
    void showEvent(QShowEvent* event) override;
    // A write that cannot throw: a value outside the range becomes the nearer limit. An empty
    // range (lower limit above the upper) admits nothing, and the write changes nothing.
    void SetFieldWithinRange(int n, int value);

private:
    void FitToFont();

    bool FAutoSize = false;
    norvane::IPAddressEntry* FEntry; // a child: the parent owns it
    norvane::AddressFields FFields;
};

// The control that windows place; Qt's property system sees its values. Qt Designer writes
// the fields through it, where an exception would end Designer: those writes never throw.
class TIPAddressControl : public TCustomIPAddressControl {
    Q_OBJECT
    Q_PROPERTY(int Field0 READ Field0 WRITE WriteField0)
    Q_PROPERTY(int Field1 READ Field1 WRITE WriteField1)
    Q_PROPERTY(int Field2 READ Field2 WRITE WriteField2)
    Q_PROPERTY(int Field3 READ Field3 WRITE WriteField3)
    Q_PROPERTY(QString IPAddress READ IPAddress WRITE setIPAddress)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)

public:
    using TCustomIPAddressControl::TCustomIPAddressControl;

private:
    void WriteField0(int value) { SetFieldWithinRange(0, value); }
    void WriteField1(int value) { SetFieldWithinRange(1, value); }
    void WriteField2(int value) { SetFieldWithinRange(2, value); }
    void WriteField3(int value) { SetFieldWithinRange(3, value); }
};
