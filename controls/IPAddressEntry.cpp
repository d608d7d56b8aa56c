/*
 * Joins four line edits into one dotted field and turns the user's editing into signals. The event
 * filter sees a box's keys before the box does; an edit then goes through Edited, which caps it
 * and may move on, and losing the focus goes through Left, which confines the box and reports a
 * new value. Text set from code takes SetTexts instead, which records it as already reported, so
 * it leads to Changed but not to FieldChanged. Painting, layout and mouse clicks share the same
 * cell arithmetic, which keeps dots, boxes and clicks aligned.
 */
#include "IPAddressEntry.h"

#include "ControlNames.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace norvane {

namespace {

// The upper limit is applied last and wins if the limits are crossed: value 7 with lower 10 and
// upper 5 gives 5. std::clamp has no defined result for such limits.
int Confined(int value, int lower, int upper) {
    return std::min(std::max(value, lower), upper);
}

} // namespace

IPAddressEntry::IPAddressEntry(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    // Limits the characters only: 999 passes here and is cut to the box's upper limit in Edited.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < BOXES; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("box%1").arg(i));
        box->setFrame(false);
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(3);
        box->setValidator(digits);
        box->setFocusPolicy(Qt::ClickFocus);
        box->installEventFilter(this);
        // textEdited is not emitted for setText, so the correction made in Edited does not call
        // Edited again.
        connect(box, &QLineEdit::textEdited, this, [this, i] { Edited(i); });
        // textChanged also fires for setText; setting_ mutes it while SetTexts fills the boxes,
        // which then emits one Changed for all of them.
        connect(box, &QLineEdit::textChanged, this, [this] {
            if (!setting_)
                emit Changed();
        });
        boxes_[i] = box;
    }
    setFocusProxy(boxes_[0]);
    SetTabStop(true);
}

void IPAddressEntry::NameBoxes(const QString& entry) {
    const std::u16string name = CaptionName(entry.toStdU16String());
    // A tab stop of its own, between the control and the boxes: it says the same as the control.
    setAccessibleName(QString::fromStdU16String(name));
    for (int i = 0; i < BOXES; ++i)
        boxes_[i]->setAccessibleName(
            QString::fromStdU16String(AddressPartName(name, i + 1, BOXES)));
}

void IPAddressEntry::SetAddress(const std::array<int, BOXES>& values) {
    std::array<QString, BOXES> texts;
    for (int i = 0; i < BOXES; ++i)
        texts[i] = QString::number(values[i]);
    SetTexts(texts);
}

std::array<int, IPAddressEntry::BOXES> IPAddressEntry::Address() const {
    std::array<int, BOXES> values{};
    for (int i = 0; i < BOXES; ++i)
        values[i] = boxes_[i]->text().toInt(); // the empty text reads as 0
    return values;
}

void IPAddressEntry::Clear() {
    // The default texts are null strings, which compare equal to an empty box, so clearing a blank
    // entry emits nothing.
    SetTexts({});
}

bool IPAddressEntry::IsBlank() const {
    return std::all_of(boxes_.begin(), boxes_.end(),
                       [](const QLineEdit* box) { return box->text().isEmpty(); });
}

void IPAddressEntry::SetRange(int box, int lower, int upper) {
    limits_[box] = {lower, upper};
}

// Tab enters at the first box and leaves from any box: only the first one is a tab stop.
// The entry itself must be one too, or Qt will not place it in a tab order.
void IPAddressEntry::SetTabStop(bool stop) {
    const Qt::FocusPolicy policy = stop ? Qt::StrongFocus : Qt::ClickFocus;
    setFocusPolicy(policy);
    boxes_[0]->setFocusPolicy(policy);
}

bool IPAddressEntry::eventFilter(QObject* watched, QEvent* event) {
    const int box = IndexOf(watched);
    if (box < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return HandleKey(box, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // Moving from box to box leaves has_focus_ set, so FocusGained comes once per visit to the
        // entry.
        if (!has_focus_) {
            has_focus_ = true;
            update();
            emit FocusGained();
        }
        break;
    case QEvent::FocusOut:
        // Runs before FocusLost is emitted, so a listener there has already had the last box's
        // FieldChanged.
        Left(box);
        // By now the application names the widget that receives the focus.
        if (IndexOf(QApplication::focusWidget()) < 0 && has_focus_) {
            has_focus_ = false;
            update();
            emit FocusLost();
        }
        break;
    default:
        break;
    }
    return false;
}

void IPAddressEntry::mousePressEvent(QMouseEvent* event) {
    // Clicks on the frame and the dots land here. The divisor is at least 1 because a very narrow
    // entry has cells of width 0. The clamp catches the remainder of the division: with an inner
    // width of 118 a cell is 29 wide, and a click at offset 117 gives 4, which becomes 3.
    const int box = (event->position().toPoint().x() - Inner().x()) / std::max(CellWidth(), 1);
    MoveTo(std::clamp(box, 0, BOXES - 1), false);
}

void IPAddressEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    // initFrom sees the focus of the entry and of its proxy, the first box, but not that of the
    // other boxes.
    if (has_focus_)
        panel.state |= QStyle::State_HasFocus;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // The style may draw a shadow or a focus line just inside the frame, which the boxes cover
    // but the gaps between them would show as marks above the dots (a pixel tall at 100 %,
    // plainly visible at 200 %).
    const QRect inner = Inner();
    painter.fillRect(inner, panel.palette.brush(QPalette::Base));
    painter.setPen(panel.palette.color(QPalette::Text));
    for (int i = 1; i < BOXES; ++i) {
        const QRect dot(inner.x() + i * CellWidth() - DotWidth(), inner.y(), DotWidth(),
                        inner.height());
        painter.drawText(dot, Qt::AlignCenter, QStringLiteral("."));
    }
}

void IPAddressEntry::resizeEvent(QResizeEvent*) {
    const QRect inner = Inner();
    for (int i = 0; i < BOXES; ++i) {
        const int left = inner.x() + i * CellWidth();
        // Each box but the last leaves room for the dot at the end of its cell; the last also
        // takes the pixels lost in the division. With inner width 118 and dot width 5, three boxes
        // are 24 wide and the last is 118 - 87 = 31.
        const int right = i + 1 < BOXES ? left + CellWidth() - DotWidth() : inner.right() + 1;
        boxes_[i]->setGeometry(left, inner.y(), right - left, inner.height());
    }
}

int IPAddressEntry::IndexOf(QObject* watched) const {
    const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
    return found == boxes_.end() ? -1 : static_cast<int>(found - boxes_.begin());
}

// Returning true keeps the key from the box. With text selected, Backspace and the arrows stay
// with the box, which acts on the selection first.
bool IPAddressEntry::HandleKey(int box, QKeyEvent* event) {
    QLineEdit* edit = boxes_[box];
    const bool caret_only = !edit->hasSelectedText();
    if (event->text() == QStringLiteral(".")) {
        // A dot typed right after a box filled itself must not skip the next box.
        if (!edit->text().isEmpty() && box + 1 < BOXES)
            MoveTo(box + 1, true);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        if (box > 0 && caret_only && edit->cursorPosition() == 0) {
            // Backspace only crosses into the previous box here; it takes another press to delete
            // a digit there.
            MoveTo(box - 1, false);
            return true;
        }
        break;
    case Qt::Key_Right:
        if (box + 1 < BOXES && caret_only && edit->cursorPosition() == edit->text().size()) {
            MoveTo(box + 1, false);
            // MoveTo puts the caret at the end, but moving right has to enter before the first
            // digit.
            boxes_[box + 1]->setCursorPosition(0);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void IPAddressEntry::Edited(int box) {
    QLineEdit* edit = boxes_[box];
    // Only the upper limit applies while typing, since a number below the lower one may be
    // unfinished: with limits 100 and 200, "1" stays until the box is left, while "250" becomes
    // "200" at once.
    if (!edit->text().isEmpty() && edit->text().toInt() > limits_[box].upper)
        edit->setText(QString::number(limits_[box].upper));
    // The caret must be at the end, so correcting a digit in the middle of a full box does not
    // jump away.
    if (edit->text().size() == edit->maxLength() && edit->cursorPosition() == edit->maxLength() &&
        box + 1 < BOXES)
        MoveTo(box + 1, true);
}

// A value that code showed outside the box's range stays as it is unless the user changes it.
void IPAddressEntry::Left(int box) {
    QLineEdit* edit = boxes_[box];
    if (edit->text() == reported_[box])
        return;
    if (!edit->text().isEmpty()) {
        // Going through a number also drops leading zeros: "007" becomes "7". An emptied box skips
        // this and stays empty.
        const QString shown =
            QString::number(Confined(edit->text().toInt(), limits_[box].lower, limits_[box].upper));
        if (shown != edit->text())
            edit->setText(shown);
    }
    // Compared again because confining can restore the old text: with 10 reported and a lower
    // limit of 10, typing 5 ends as 10 and reports nothing.
    if (edit->text() != reported_[box]) {
        // Recorded before the signal, so a handler that makes this run again for the same box does
        // not report the value twice.
        reported_[box] = edit->text();
        emit FieldChanged(box, edit->text().toInt());
    }
}

void IPAddressEntry::MoveTo(int box, bool select_all) {
    QLineEdit* edit = boxes_[box];
    // Taking the focus sends the box that had it through Left, so its value is confined and
    // reported on the way. Selecting all lets the next digit replace the old number.
    edit->setFocus(Qt::OtherFocusReason);
    if (select_all)
        edit->selectAll();
    else
        edit->end(false);
}

void IPAddressEntry::SetTexts(const std::array<QString, BOXES>& texts) {
    bool changed = false;
    setting_ = true;
    for (int i = 0; i < BOXES; ++i) {
        if (boxes_[i]->text() != texts[i]) {
            boxes_[i]->setText(texts[i]);
            changed = true;
        }
        // Recorded even when the text was already the same: if the user has typed 5 and code then
        // sets 5, leaving the box reports nothing.
        reported_[i] = texts[i];
    }
    setting_ = false;
    // Emitted after the loop, so a listener does not read a half-written address.
    if (changed)
        emit Changed();
}

QRect IPAddressEntry::Inner() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return rect().adjusted(frame, frame, -frame, -frame);
}

int IPAddressEntry::CellWidth() const {
    // Whole pixels only: up to three are left over, and resizeEvent gives them to the last box.
    return Inner().width() / BOXES;
}

int IPAddressEntry::DotWidth() const {
    return fontMetrics().horizontalAdvance(QLatin1Char('.')) + 2;
}

} // namespace norvane
