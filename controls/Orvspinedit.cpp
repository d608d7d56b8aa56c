#include "Orvspinedit.h"

#include "CLocale.h"
#include "ControlNames.h"
#include "ControlsAccessibility.h"
#include "SpinButton.h"
#include "TypedNumber.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kDefaultWidth = 70;
constexpr int kDefaultHeight = 21;
constexpr int kSpinWidth = 15;
constexpr int kEditGap = 1; // between the edit field and the spin button
constexpr int kMaxTyped = 64;
// The text is built in a buffer of 256 UTF-16 units, the last one for the terminator.
constexpr int kMaxTextUnits = 255;
// A double's exact decimal form has at most 1074 digits after the point and 767 significant
// digits, so a larger precision only adds zeros past the 255 units shown, while glibc needs
// minutes to format a precision near INT_MAX.
constexpr int kMaxUsefulPrecision = 1100;

constexpr char16_t kLineFeed = 10;
constexpr char16_t kEnter = 13;
constexpr char16_t kEsc = 27;

const char* Conversion(TOrvSpinEdit::display_type_e type) {
    switch (type) {
    case TOrvSpinEdit::FLOAT:
        return "%.*f";
    case TOrvSpinEdit::EXPONENT:
        return "%.*e";
    case TOrvSpinEdit::AUTO:
        return "%.*g";
    }
    return nullptr;
}

QString ValueText(double value, int precision, TOrvSpinEdit::display_type_e type,
                  const QString& units) {
    const char* conversion = Conversion(type);
    if (!conversion)
        return {};
    char number[kMaxTextUnits + 1];
    norvane::InCLocale([&] {
        return std::snprintf(number, sizeof number, conversion,
                             std::min(precision, kMaxUsefulPrecision), value);
    });
    QString text = QString::fromLatin1(number) + units;
    if (text.size() > kMaxTextUnits) {
        text.truncate(kMaxTextUnits);
        // Half a surrogate pair is no character.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// The character that a key press types, as a character event would carry it; null for a key
// that types none.
QChar TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Escape:
        return QChar(kEsc);
    }
    return event.text().isEmpty() ? QChar() : event.text().front();
}

} // namespace

TOrvSpinEdit::TOrvSpinEdit(QWidget* AOwner)
    : QWidget(AOwner), edit_(new QLineEdit(this)), spin_(new SpinButton(this)) {
    InstallControlsAccessibility();
    resize(kDefaultWidth, kDefaultHeight);

    edit_->setObjectName(QStringLiteral("edit"));
    edit_->resize(width() - kSpinWidth - kEditGap, height());
    edit_->move(0, (height() - edit_->height()) / 2);
    edit_->setMaxLength(kMaxTyped);
    edit_->installEventFilter(this);

    spin_->setObjectName(QStringLiteral("spin"));
    spin_->setGeometry(width() - kSpinWidth, 0, kSpinWidth, height());
    connect(spin_, &SpinButton::OnUpClick, this, &TOrvSpinEdit::UpClick);
    connect(spin_, &SpinButton::OnDownClick, this, &TOrvSpinEdit::DownClick);

    Show_Value();
}

void TOrvSpinEdit::setValue(double value) {
    value_ = value;
    Show_Value();
}

void TOrvSpinEdit::setUnits(const QString& units) {
    units_ = units;
    Show_Value();
    edit_->setAccessibleName(NameWithUnit());
}

void TOrvSpinEdit::setPrecision(int precision) {
    precision_ = precision;
    Show_Value();
}

void TOrvSpinEdit::setDisplayType(display_type_e type) {
    display_type_ = type;
    Show_Value();
}

QColor TOrvSpinEdit::Color() const {
    return edit_->palette().color(QPalette::Base);
}

void TOrvSpinEdit::setColor(const QColor& color) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, color);
    edit_->setPalette(palette);
}

void TOrvSpinEdit::Show_Value() {
    const QString text = ValueText(value_, precision_, display_type_, units_);
    // QLineEdit's length limit also cuts text set by the program; a shown value longer than
    // the typing limit stays whole and may be edited within its own length.
    edit_->setMaxLength(std::max(kMaxTyped, int(text.size())));
    edit_->setText(text);
}

void TOrvSpinEdit::Read_Value() {
    value_ = norvane::ReadTypedNumber(edit_->text(), value_, min_, max_);
}

void TOrvSpinEdit::Refresh() {
    repaint();
    Show_Value();
}

QString TOrvSpinEdit::NameWithUnit() const {
    return QString::fromStdU16String(
        norvane::SpinEditName(accessibleName().toStdU16String(), units_.toStdU16String()));
}

QString TOrvSpinEdit::ShownText() const {
    return edit_->text();
}

void TOrvSpinEdit::SetValueByUser(double value) {
    const bool changed = value != value_;
    value_ = value;
    Show_Value();
    if (changed)
        DoChange();
}

QSize TOrvSpinEdit::sizeHint() const {
    return {kDefaultWidth, kDefaultHeight};
}

void TOrvSpinEdit::DoChange() {
    emit OnChange(this);
}

void TOrvSpinEdit::DoUpButtonPress() {
    emit OnUpButtonPress(this);
}

void TOrvSpinEdit::DoDownButtonPress() {
    emit OnDownButtonPress(this);
}

void TOrvSpinEdit::DoExit() {
    Read_Value();
    Show_Value();
}

void TOrvSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetWidth(width());
    SetHeight(height());
    Show_Value();
}

void TOrvSpinEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    edit_->setAccessibleName(NameWithUnit());
}

bool TOrvSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        QChar key = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (!key.isNull()) {
            KeyPressed(key);
            if (key.isNull())
                return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the field's own menu leaves the focus where
        // it is as far as the form is concerned.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            EditExit();
            if (!isAncestorOf(QApplication::focusWidget()))
                DoExit();
        }
    }
    return false;
}

void TOrvSpinEdit::UpClick() {
    Read_Value();
    if (value_ + increment_ > max_)
        value_ = wrap_ ? min_ : max_;
    else
        value_ += increment_;
    DoChange();
    Show_Value();
    DoUpButtonPress();
}

void TOrvSpinEdit::DownClick() {
    Read_Value();
    if (value_ - increment_ < min_)
        value_ = wrap_ ? max_ : min_;
    else
        value_ -= increment_;
    DoChange();
    Show_Value();
    DoDownButtonPress();
}

void TOrvSpinEdit::KeyPressed(QChar& Key) {
    if (Key == kEnter || Key == kLineFeed) {
        EditExit();
        Key = QChar();
    } else if (Key == kEsc) {
        Show_Value();
    }
}

void TOrvSpinEdit::EditExit() {
    // A typed number is 32-bit: compared with the value rounded the same way, retyping the
    // shown number is no change.
    const double remembered = static_cast<float>(value_);
    Read_Value();
    Show_Value();
    if (value_ != remembered)
        DoChange();
}

void TOrvSpinEdit::SetWidth(int w) {
    edit_->resize(w - kSpinWidth - kEditGap, edit_->height());
    spin_->move(w - kSpinWidth, 0);
}

void TOrvSpinEdit::SetHeight(int h) {
    edit_->move(0, (h - edit_->height()) / 2);
    // Right-aligned: the button pair spans the control's full height.
    spin_->resize(kSpinWidth, h);
}
