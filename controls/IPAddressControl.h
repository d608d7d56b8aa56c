#pragma once

#include "TNotifyEvent.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace norvane {
class IPAddressEntry;
}

// The values one address field accepts when set from code. Nothing keeps the lower limit
// at or below the upper one.
class TIPAddrRange {
public:
    std::uint8_t LowerLimit() const { return FLowerLimit; }
    void setLowerLimit(std::uint8_t value) { FLowerLimit = value; }
    std::uint8_t UpperLimit() const { return FUpperLimit; }
    void setUpperLimit(std::uint8_t value) { FUpperLimit = value; }

private:
    std::uint8_t FLowerLimit = 0;
    std::uint8_t FUpperLimit = 255;
};

// One of the four parts of an address: its stored value and its range.
class TIPAddressField {
public:
    explicit TIPAddressField(int AAddrID) : FAddrID(AAddrID) {}

    TIPAddrRange& Range() { return FRange; }
    const TIPAddrRange& Range() const { return FRange; }
    // No check and no effect on what the entry shows.
    int Digit() const { return FDigit; }
    void setDigit(int value) { FDigit = value; }
    // 0 is the leftmost, most significant part.
    int AddrID() const { return FAddrID; }

private:
    TIPAddrRange FRange;
    int FDigit = 0;
    int FAddrID;
};

// Field counts from 1. The handler may read or change IPRange, the field's own range.
using TRangeErrorEvent =
    std::function<void(QObject* Sender, TIPAddrRange& IPRange, int Value, int Field)>;

// An IPv4 address entry. It keeps four stored values apart from the four boxes the user
// types into; the text in and out is dotted decimal, and text that is not an address gives
// a blank entry rather than an error.
class TCustomIPAddressControl : public QWidget {
    Q_OBJECT

public:
    explicit TCustomIPAddressControl(QWidget* AOwner = nullptr);

    // Writing a value outside the field's range calls OnRangeError and stores the value;
    // without a handler it stores 255 and throws ERangeError. Either way the entry then
    // shows all four stored values, unless the throw ended the write.
    int Field0() const { return FFields[0].Digit(); }
    void setField0(int value) { SetField(FFields[0], value); }
    int Field1() const { return FFields[1].Digit(); }
    void setField1(int value) { SetField(FFields[1], value); }
    int Field2() const { return FFields[2].Digit(); }
    void setField2(int value) { SetField(FFields[2], value); }
    int Field3() const { return FFields[3].Digit(); }
    void setField3(int value) { SetField(FFields[3], value); }

    // Reading gives the field's own range; writing copies the limits and confines the box.
    TIPAddrRange& RangeField0() { return FFields[0].Range(); }
    void setRangeField0(const TIPAddrRange& value) { AssignRange(FFields[0], value); }
    TIPAddrRange& RangeFiled1() { return FFields[1].Range(); }
    void setRangeFiled1(const TIPAddrRange& value) { AssignRange(FFields[1], value); }
    TIPAddrRange& RangeField2() { return FFields[2].Range(); }
    void setRangeField2(const TIPAddrRange& value) { AssignRange(FFields[2], value); }
    TIPAddrRange& RangeFiled3() { return FFields[3].Range(); }
    void setRangeFiled3(const TIPAddrRange& value) { AssignRange(FFields[3], value); }

    // The empty text when the entry is blank. Otherwise the stored values, which first take
    // over what the boxes show when they differ (an empty box as 0).
    QString IPAddress();
    // Never throws: text that is not an address leaves the entry blank, and the parts read
    // before the failure keep their new stored values.
    void setIPAddress(const QString& value);

    // Writing true empties the boxes and keeps the stored values; writing false does nothing.
    bool IsBlank() const;
    void setIsBlank(bool value);
    // The boxes (an empty one as 0) differ from the stored values.
    bool Modified() const;

    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool value);
    // Background of the boxes.
    QColor Color() const { return FColor; }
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

private:
    void SetField(TIPAddressField& field, int value);
    void RangeError(TIPAddressField& field, int value);
    void AssignRange(TIPAddressField& field, const TIPAddrRange& value);
    void ShowStoredValues();
    void TakeOverEntry();
    void FitToFont();

    std::array<TIPAddressField, 4> FFields{TIPAddressField(0), TIPAddressField(1),
                                           TIPAddressField(2), TIPAddressField(3)};
    bool FAutoSize = false;
    QColor FColor;
    norvane::IPAddressEntry* FEntry; // a child: the parent owns it
};

// The control that windows place; Qt's property system sees its values.
class TIPAddressControl : public TCustomIPAddressControl {
    Q_OBJECT
    Q_PROPERTY(int Field0 READ Field0 WRITE setField0)
    Q_PROPERTY(int Field1 READ Field1 WRITE setField1)
    Q_PROPERTY(int Field2 READ Field2 WRITE setField2)
    Q_PROPERTY(int Field3 READ Field3 WRITE setField3)
    Q_PROPERTY(QString IPAddress READ IPAddress WRITE setIPAddress)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)

public:
    using TCustomIPAddressControl::TCustomIPAddressControl;
};
