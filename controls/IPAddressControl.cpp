#include "IPAddressControl.h"

#include "ERangeError.h"
#include "IPAddressEntry.h"
#include "IntegerText.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Numbers in the form of the platform's own range message: upper-case hexadecimal after "$",
// negative values as their 32-bit pattern.
std::string RangeMessage(int value, int lower, int upper) {
    char text[96];
    std::snprintf(text, sizeof text, "$%X liegt nicht im gültigen Bereich zwischen $%X..$%X",
                  static_cast<unsigned>(value), static_cast<unsigned>(lower),
                  static_cast<unsigned>(upper));
    return text;
}

// Qt fills every property a font leaves unset from the parent's font, now and at each later
// change of it; a font that sets every property takes nothing from the parent.
QFont Whole(QFont font) {
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

TCustomIPAddressControl::TCustomIPAddressControl(QWidget* AOwner)
    : QWidget(AOwner), FEntry(new norvane::IPAddressEntry(this)) {
    setFont(Whole(QApplication::font(this)));
    resize(121, 25);
    setFocusProxy(FEntry);
    setTabStop(true);
    setColor(palette().color(QPalette::Base));
    connect(FEntry, &norvane::IPAddressEntry::FieldChanged, this,
            [this](int box, int value) { FFields[box].setDigit(value); });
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
    if (FEntry->IsBlank())
        return {};
    if (Modified())
        TakeOverEntry();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(FFields[0].Digit())
        .arg(FFields[1].Digit())
        .arg(FFields[2].Digit())
        .arg(FFields[3].Digit());
}

void TCustomIPAddressControl::setIPAddress(const QString& value) {
    QString rest = value + u'.';
    try {
        for (int n = 0; n < 4 && !rest.isEmpty(); ++n) {
            const qsizetype dot = rest.indexOf(u'.');
            const std::optional<int> part = norvane::IntegerFromText(QStringView(rest).left(dot));
            rest = rest.mid(dot + 1);
            if (!part) {
                FEntry->Clear();
                return;
            }
            SetField(FFields[n], *part);
        }
    } catch (const std::exception&) {
        FEntry->Clear();
    }
}

bool TCustomIPAddressControl::IsBlank() const {
    return FEntry->IsBlank();
}

void TCustomIPAddressControl::setIsBlank(bool value) {
    if (value)
        FEntry->Clear();
}

bool TCustomIPAddressControl::Modified() const {
    const auto shown = FEntry->Address();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != FFields[i].Digit())
            return true;
    }
    return false;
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

void TCustomIPAddressControl::setColor(const QColor& value) {
    FColor = value;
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

void TCustomIPAddressControl::SetFieldWithinRange(int n, int value) {
    TIPAddressField& field = FFields[static_cast<std::size_t>(n)];
    const int lower = field.Range().LowerLimit();
    const int upper = field.Range().UpperLimit();
    if (lower > upper)
        return;
    SetField(field, std::clamp(value, lower, upper));
}

void TCustomIPAddressControl::SetField(TIPAddressField& field, int value) {
    if (value == field.Digit() && !FEntry->IsBlank())
        return;
    if (value < field.Range().LowerLimit() || value > field.Range().UpperLimit())
        RangeError(field, value);
    field.setDigit(value);
    ShowStoredValues();
}

void TCustomIPAddressControl::RangeError(TIPAddressField& field, int value) {
    if (OnRangeError) {
        TIPAddrRange limits = field.Range();
        OnRangeError(this, limits, value, field.AddrID() + 1);
        return;
    }
    field.setDigit(255);
    throw ERangeError(RangeMessage(value, field.Range().LowerLimit(), field.Range().UpperLimit()));
}

void TCustomIPAddressControl::AssignRange(TIPAddressField& field, const TIPAddrRange& value) {
    TIPAddrRange& range = field.Range();
    if (&value == &range)
        return;
    range = value;
    FEntry->SetRange(field.AddrID(), range.LowerLimit(), range.UpperLimit());
}

void TCustomIPAddressControl::ShowStoredValues() {
    FEntry->SetAddress(
        {FFields[0].Digit(), FFields[1].Digit(), FFields[2].Digit(), FFields[3].Digit()});
}

// Reads the boxes without a range check and without an event.
void TCustomIPAddressControl::TakeOverEntry() {
    const auto shown = FEntry->Address();
    for (std::size_t i = 0; i < shown.size(); ++i)
        FFields[i].setDigit(shown[i]);
}

void TCustomIPAddressControl::FitToFont() {
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 8;
    if (FAutoSize)
        setFixedHeight(height);
    resize(8 * (metrics.maxWidth() + 8), height);
}
