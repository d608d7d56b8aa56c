/*
 * Checks a numeric spin control from outside: how it formats its value, lays out its parts, steps
 * on button clicks, commits typed text and exposes its properties. Display tests use a bare
 * control and read its text after calling setters. Tests that need focus or events build a Form,
 * which shows the control in an active window and logs each event with the text visible at that
 * moment. Most cases sit in tables that build a fresh control or Form per row, so no state passes
 * between rows. The control's parts are found by object name, which makes those names part of what
 * is tested.
 */
#include "Orvspinedit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A shown window with the control and a second field to take the focus; it records every
// event of the control with the text shown when it fired.
struct Form {
    // The event handlers capture this, so a Form has to stay at the address where it was built.
    // The tests create it as a local and never copy or move it.
    Form() {
        window.resize(260, 90);
        control = new TOrvSpinEdit(&window);
        control->move(10, 10);
        other = new QLineEdit(&window);
        other->move(10, 50);
        QObject::connect(control, &TOrvSpinEdit::OnChange, control,
                         [this](TOrvSpinEdit* sender) { Record("change", sender); });
        QObject::connect(control, &TOrvSpinEdit::OnUpButtonPress, control,
                         [this](TOrvSpinEdit* sender) { Record("up", sender); });
        QObject::connect(control, &TOrvSpinEdit::OnDownButtonPress, control,
                         [this](TOrvSpinEdit* sender) { Record("down", sender); });
        window.show();
        // Focus and key handling depend on the window being active. Without this wait, typing and
        // focus changes could come too early and commits by Tab or by clicking elsewhere would
        // prove nothing.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Looks the field up by its object name on each call; renaming the child inside the control
    // makes this return null and breaks the tests that use it.
    QLineEdit* Edit() const { return control->findChild<QLineEdit*>("edit"); }
    std::string Text() const { return Edit()->text().toStdString(); }

    // Replaces the field's text by typing, as a user does; nothing is committed yet.
    void Type(const QString& text) {
        Edit()->setFocus();
        // With the old text selected, the first typed character replaces it instead of being added
        // to it.
        Edit()->selectAll();
        QTest::keyClicks(Edit(), text);
    }

    void Record(const char* event, TOrvSpinEdit* sender) {
        // Storing the text along with the event name shows whether the event came before or after
        // the display was updated: a step from 5 to 8 gives "change 5" and then "up 8".
        events.push_back(std::string(event) + " " + Text());
        EXPECT_EQ(sender, control);
    }

    // Owns control and other as their parent widget, so the two raw pointers below are never
    // deleted by hand.
    QWidget window;
    TOrvSpinEdit* control;
    QLineEdit* other;
    std::vector<std::string> events;
};

// 0..10 in volts with two decimals, as the typing cases use it.
void SetUpVolts(TOrvSpinEdit& control) {
    control.setMin(0);
    control.setMax(10);
    control.setUnits(" V");
    control.setPrecision(2);
}

// Builds expected text with the C library. The conversion must contain ".*", which takes the
// precision argument. The longest use, DBL_MAX as fixed point with 5000 decimals, needs 309 + 1 +
// 5000 = 5310 characters and fits the 8000-byte buffer.
std::string Printf(const char* conversion, int precision, double value) {
    std::vector<char> text(8000);
    std::snprintf(text.data(), text.size(), conversion, precision, value);
    return text.data();
}

// Builds the event by hand so that its text is exactly a line feed. sendEvent delivers it before
// returning and does not take ownership, so a local event is enough.
void PressLineFeed(QWidget* widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(widget, &press);
}

TEST(SpinEditDisplay, NewControlShowsZero) {
    TOrvSpinEdit control;
    EXPECT_EQ(control.Value(), 0);
    EXPECT_EQ(control.findChild<QLineEdit*>("edit")->text(), "0");
    EXPECT_EQ(control.size(), QSize(70, 21));
}

struct FormatCase {
    const char* name;
    double value;
    const char* units;
    int precision;
    TOrvSpinEdit::display_type_e type;
    const char* shown;
};

// The expected texts follow printf's f, e and g conversions, with the units appended. For AUTO the
// precision counts significant digits: 1234 with 2 has exponent 3, which is not below 2, so it
// becomes 1.2e+03, while 0.5 with 3 stays fixed point and loses its trailing zeros.
const FormatCase FORMATS[] = {
    {"fixed point with units", 3, " V", 2, TOrvSpinEdit::FLOAT, "3.00 V"},
    {"a negative value", -1.5, "", 1, TOrvSpinEdit::FLOAT, "-1.5"},
    {"exponent with units", 3, " V", 2, TOrvSpinEdit::EXPONENT, "3.00e+00 V"},
    {"auto writes a large value as exponent", 1234, " V", 2, TOrvSpinEdit::AUTO, "1.2e+03 V"},
    {"auto writes a small value as fixed point", 0.5, "", 3, TOrvSpinEdit::AUTO, "0.5"},
    {"auto takes precision 0 as one digit", 1234, "", 0, TOrvSpinEdit::AUTO, "1e+03"},
    {"a negative precision means six digits", 1, "", -1, TOrvSpinEdit::FLOAT, "1.000000"},
    {"units stand as given", 2, "  mA ", 0, TOrvSpinEdit::FLOAT, "2  mA "},
    {"another display type shows nothing", 3, " V", 2, TOrvSpinEdit::display_type_e(3), ""},
};

TEST(SpinEditDisplay, Formats) {
    for (const FormatCase& c : FORMATS) {
        SCOPED_TRACE(c.name);
        TOrvSpinEdit control;
        control.setUnits(c.units);
        control.setPrecision(c.precision);
        control.setDisplayType(c.type);
        // No range has been set, yet values such as 1234 and -1.5 must be shown as written:
        // setting the value does not clamp it.
        control.setValue(c.value);
        EXPECT_EQ(control.findChild<QLineEdit*>("edit")->text(), c.shown);
    }
}

TEST(SpinEditDisplay, EveryDisplayedPropertyShowsAtOnce) {
    TOrvSpinEdit control;
    // The same pointer is read after each setter, with no event processing in between, so a setter
    // that only scheduled a repaint of the text would fail here.
    const QLineEdit* edit = control.findChild<QLineEdit*>("edit");
    control.setValue(3);
    EXPECT_EQ(edit->text(), "3");
    control.setUnits(" V");
    EXPECT_EQ(edit->text(), "3 V");
    control.setPrecision(1);
    EXPECT_EQ(edit->text(), "3.0 V");
    control.setDisplayType(TOrvSpinEdit::EXPONENT);
    EXPECT_EQ(edit->text(), "3.0e+00 V");
}

struct CutCase {
    const char* name;
    double value;
    int precision;
    QString units;
    QString shown;
};

// The limit counts UTF-16 units. "1" plus 253 x is 254 units, so the smiley would take units 255
// and 256; keeping only its first half would leave a broken character, so the text ends at 254.
// With 252 x the total is exactly 255 and the smiley stays. 1e300 with two decimals is 304
// characters before the cut.
TEST(SpinEditDisplay, LongTextIsCutAt255Units) {
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const CutCase cases[] = {
        {"a long number", 1e300, 2, "",
         QString::fromStdString(Printf("%.*f", 2, 1e300).substr(0, 255))},
        {"units past the end", 1, 0, QString(300, 'x'), "1" + QString(254, 'x')},
        {"a surrogate pair across the end is dropped whole", 1, 0, QString(253, 'x') + smiley,
         "1" + QString(253, 'x')},
        {"a surrogate pair that fits is kept", 1, 0, QString(252, 'x') + smiley,
         "1" + QString(252, 'x') + smiley},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TOrvSpinEdit control;
        control.setUnits(c.units);
        control.setPrecision(c.precision);
        control.setValue(c.value);
        // Not cut again by the edit field's typing limit.
        EXPECT_EQ(control.findChild<QLineEdit*>("edit")->text(), c.shown);
    }
}

// 5000 digits stand in for INT_MAX in the expected text because a double's exact decimal expansion
// has at most 1074 decimals. Beyond that more precision adds only zeros, so the first 255
// characters are the same. In the %e cases the exponent lies past the cut and is not shown.
TEST(SpinEditDisplay, HugePrecisionShowsTheExactDigits) {
    const struct {
        TOrvSpinEdit::display_type_e type;
        const char* conversion;
    } types[] = {{TOrvSpinEdit::FLOAT, "%.*f"},
                 {TOrvSpinEdit::EXPONENT, "%.*e"},
                 {TOrvSpinEdit::AUTO, "%.*g"}};
    for (const auto& t : types) {
        for (double value : {1.0 / 3, -0.1, DBL_TRUE_MIN, DBL_MAX}) {
            SCOPED_TRACE(std::string(t.conversion) + " of " + Printf("%.*g", 17, value));
            TOrvSpinEdit control;
            control.setDisplayType(t.type);
            control.setValue(value);
            control.setPrecision(INT_MAX);
            EXPECT_EQ(control.findChild<QLineEdit*>("edit")->text().toStdString(),
                      Printf(t.conversion, 5000, value).substr(0, 255));
        }
    }
}

// The buttons take the rightmost 15 pixels at full height, and a one-pixel gap separates them from
// the edit field: at width 200 the edit is 200 - 16 = 184 wide and the buttons start at 185. The
// edit stays 21 high, at top (height - 21) / 2 in integer division: 41 gives 10, and 16 gives -5 /
// 2 = -2.
TEST(SpinEditLayout, EditFieldAndButtonsFollowTheSize) {
    const struct {
        const char* name;
        QSize size;
        QRect edit;
        QRect spin;
    } cases[] = {
        {"default size", {70, 21}, {0, 0, 54, 21}, {55, 0, 15, 21}},
        {"wider and taller: the edit keeps its height, centred",
         {200, 41},
         {0, 10, 184, 21},
         {185, 0, 15, 41}},
        {"lower than the edit: its top rounds toward zero",
         {100, 16},
         {0, -2, 84, 21},
         {85, 0, 15, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        form.control->resize(c.size);
        EXPECT_EQ(form.Edit()->geometry(), c.edit);
        EXPECT_EQ(form.control->findChild<QWidget*>("spin")->geometry(), c.spin);
    }
}

// A resize redraws the text from the stored value, so typing that has not been committed is lost:
// the typed 7 gives way to 4.
TEST(SpinEditLayout, ResizeShowsTheValue) {
    Form form;
    form.control->setValue(4);
    form.Type("7");
    form.control->resize(90, 21);
    EXPECT_EQ(form.Text(), "4");
}

enum class Button { Up, Down };

struct ClickCase {
    const char* name;
    double min, max, increment;
    bool wrap;
    double start;
    Button button;
    double expected;
};

// Wrapping applies only when the step goes past the limit: 8 + 2 lands on 10 and stays there even
// with wrapping on. A wrap goes to the opposite limit itself and carries no remainder, so 9 + 3
// gives 0. A start of 20 is first clamped to 10 and then steps down to 9.
const ClickCase CLICKS[] = {
    {"up steps by the increment", 0, 10, 3, false, 5, Button::Up, 8},
    {"up may reach Max exactly", 0, 10, 2, true, 8, Button::Up, 10},
    {"up past Max stops at Max", 0, 10, 3, false, 9, Button::Up, 10},
    {"up past Max wraps to Min", 0, 10, 3, true, 9, Button::Up, 0},
    {"up at Max without wrapping stays", 0, 10, 3, false, 10, Button::Up, 10},
    {"down steps by the increment", 0, 10, 3, false, 5, Button::Down, 2},
    {"down may reach Min exactly", 0, 10, 2, true, 2, Button::Down, 0},
    {"down past Min stops at Min", 0, 10, 3, false, 1, Button::Down, 0},
    {"down past Min wraps to Max", 0, 10, 3, true, 1, Button::Down, 10},
    {"down at Min without wrapping stays", 0, 10, 3, false, 0, Button::Down, 0},
    {"up with increment 0 stays", 0, 10, 0, true, 4, Button::Up, 4},
    {"down with increment 0 stays", 0, 10, 0, true, 4, Button::Down, 4},
    {"a new control does not move", 0, 0, 0, false, 0, Button::Up, 0},
    {"a value written above Max is clamped before the step", 0, 10, 1, false, 20, Button::Down, 9},
};

// Matches a control left at its initial precision and units, as in the click test, which sets
// neither.
std::string Shown(double value) {
    return Printf("%.*f", 0, value);
}

// Both events are expected on each click, even where the value cannot move. The case starting at
// 20 logs "change 20" and then "down 9", so the clamping is not visible in the text when OnChange
// fires.
TEST(SpinEditClicks, StepAndFireChangeThenThePress) {
    for (const ClickCase& c : CLICKS) {
        SCOPED_TRACE(c.name);
        Form form;
        form.control->setMin(c.min);
        form.control->setMax(c.max);
        form.control->setIncrement(c.increment);
        form.control->setWrapValue(c.wrap);
        form.control->setValue(c.start);
        const bool up = c.button == Button::Up;
        QTest::mouseClick(form.control->findChild<QToolButton*>(up ? "up" : "down"),
                          Qt::LeftButton);
        EXPECT_EQ(form.control->Value(), c.expected);
        // OnChange fires before the text is updated, the press after.
        const std::vector<std::string> events = {"change " + Shown(c.start),
                                                 (up ? "up " : "down ") + Shown(c.expected)};
        EXPECT_EQ(form.events, events);
    }
}

TEST(SpinEditClicks, TypedNumberCountsBeforeTheStep) {
    Form form;
    form.control->setMax(10);
    form.control->setIncrement(1);
    form.Type("7");
    QTest::mouseClick(form.control->findChild<QToolButton*>("up"), Qt::LeftButton);
    // The value was 0 before the typing, so a step that ignored the uncommitted 7 would give 1.
    EXPECT_EQ(form.control->Value(), 8);
    EXPECT_EQ(form.Text(), "8");
    EXPECT_TRUE(form.Edit()->hasFocus());
}

// On a commit the text is already rewritten when OnChange fires, unlike on a button click: 12.5 is
// clamped to 10 and the event sees "10.00 V".
TEST(SpinEditTyping, EveryWayOfCommittingClampsAndFiresOnce) {
    const struct {
        const char* name;
        std::function<void(Form&)> commit;
    } ways[] = {
        {"Enter", [](Form& f) { QTest::keyClick(f.Edit(), Qt::Key_Return); }},
        {"keypad Enter",
         [](Form& f) { QTest::keyClick(f.Edit(), Qt::Key_Enter, Qt::KeypadModifier); }},
        {"line feed", [](Form& f) { PressLineFeed(f.Edit()); }},
        {"Tab to the next field", [](Form& f) { QTest::keyClick(f.Edit(), Qt::Key_Tab); }},
        {"a click into another field", [](Form& f) { QTest::mouseClick(f.other, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Form form;
        SetUpVolts(*form.control);
        form.control->setValue(5);
        form.Type("12.5 V");
        way.commit(form);
        EXPECT_EQ(form.control->Value(), 10);
        EXPECT_EQ(form.Text(), "10.00 V");
        EXPECT_EQ(form.events, std::vector<std::string>{"change 10.00 V"});

        // Tab and the click moved the focus away, so it is brought back before Return. Committing
        // an unchanged 10 must add no second event.
        form.Edit()->setFocus();
        QTest::keyClick(form.Edit(), Qt::Key_Return);
        EXPECT_EQ(form.events.size(), 1u);
    }
}

TEST(SpinEditTyping, TextWithoutANumberRestoresTheValue) {
    const struct {
        const char* name;
        double value;
        const char* shown;
        bool fires_change;
    } cases[] = {
        {"a value with an exact 32-bit form", 2.5, "2.50 V", false},
        // The value is compared with its 32-bit rounding, which differs.
        {"0.1 written through Value", 0.1, "0.10 V", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        SetUpVolts(*form.control);
        form.control->setValue(c.value);
        form.Type("abc");
        QTest::keyClick(form.Edit(), Qt::Key_Return);
        // The stored value keeps its full double precision even in the case where OnChange fires:
        // 0.1 differs from its 32-bit form, about 0.1000000015, but is not replaced by it.
        EXPECT_EQ(form.control->Value(), c.value);
        EXPECT_EQ(form.Text(), c.shown);
        EXPECT_EQ(form.events.size(), c.fires_change ? 1u : 0u);
    }
}

TEST(SpinEditTyping, EscRestoresTheText) {
    Form form;
    SetUpVolts(*form.control);
    form.control->setValue(2.5);
    form.Type("7");
    QTest::keyClick(form.Edit(), Qt::Key_Escape);
    EXPECT_EQ(form.Text(), "2.50 V");
    EXPECT_EQ(form.control->Value(), 2.5);
    EXPECT_TRUE(form.events.empty());
}

TEST(SpinEditTyping, TypedPointOneIsStoredAs32Bit) {
    Form form;
    SetUpVolts(*form.control);
    form.Type("0.1");
    QTest::keyClick(form.Edit(), Qt::Key_Return);
    // Typed text is read as a 32-bit float and then widened, so the result is not the double 0.1.
    // The next check pins the decimal value as well.
    EXPECT_EQ(form.control->Value(), double(0.1f));
    EXPECT_NEAR(form.control->Value(), 0.100000001490116, 1e-15);
}

TEST(SpinEditTyping, TypingStopsAt64Characters) {
    Form form;
    form.Type(QString(70, '1'));
    // The last six key presses are ignored. This limit holds for typing only; text the control
    // writes itself may reach 255 units.
    EXPECT_EQ(form.Edit()->text(), QString(64, '1'));
}

TEST(SpinEditTyping, EnterIsConsumedAndEscPassedOnToTheWindow) {
    QDialog dialog;
    auto* control = new TOrvSpinEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->move(0, 30);
    // A Return that got through to the dialog would click this default button and raise accepted
    // to 1.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    int accepted = 0;
    int rejected = 0;
    QObject::connect(&dialog, &QDialog::accepted, [&accepted] { ++accepted; });
    QObject::connect(&dialog, &QDialog::rejected, [&rejected] { ++rejected; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* edit = control->findChild<QLineEdit*>("edit");
    edit->setFocus();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(accepted, 0);
    // Comes after the Return check because Esc rejects the dialog and so closes it.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(rejected, 1);
}

// Read_Value only updates the stored value: the text stays as typed, even when the number was
// clamped, and no event fires. Reading stops at the first character that cannot continue the
// number, so "3,5" gives 3. 1e99 exceeds the 32-bit range and ends at Max.
TEST(SpinEditReading, ScanfFloatAndClamping) {
    const struct {
        const char* name;
        const char* text;
        double value;
    } cases[] = {
        {"leading blanks are skipped, units ignored", "  3.5 V", 3.5},
        {"a plus sign", "+2.5", 2.5},
        {"exponent form reaching Max", "1e1", 10},
        {"below Min clamps to Min", "-5", 0},
        {"above Max clamps to Max", "12", 10},
        {"too large for 32 bits clamps to Max", "1e99", 10},
        {"minus infinity clamps to Min", "-inf", 0},
        {"a number is read as 32 bits", "0.1", double(0.1f)},
        {"a comma ends the number", "3,5", 3},
        {"not a number leaves the value", "nan", 5},
        {"no number leaves the value", "V 3", 5},
        {"empty text leaves the value", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        SetUpVolts(*form.control);
        // 5 lies strictly between the limits, so an untouched value can be told apart from one
        // clamped to 0 or 10.
        form.control->setValue(5);
        form.Edit()->setText(c.text);
        form.control->Read_Value();
        EXPECT_EQ(form.control->Value(), c.value);
        EXPECT_EQ(form.Edit()->text(), c.text);
        EXPECT_TRUE(form.events.empty());
    }
}

TEST(SpinEditProperties, GeneratedFormCodeCanSetEveryProperty) {
    // uic writes a property Name as a call to setName().
    const QMetaObject& meta = TOrvSpinEdit::staticMetaObject;
    // Subtracting the offset leaves out the properties inherited from the base classes. Adding or
    // removing a property means changing this count.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 9);
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        SCOPED_TRACE(meta.property(i).name());
        EXPECT_TRUE(meta.property(i).hasStdCppSet());
    }
}

TEST(SpinEditProperties, ColorIsTheEditFieldsBackground) {
    Form form;
    // Taken before the colour is set, to show that yellow reaches the edit field's Base role and
    // leaves the control's own Window role alone.
    const QColor panel = form.control->palette().color(QPalette::Window);
    form.control->setColor(Qt::yellow);
    EXPECT_EQ(form.control->Color(), QColor(Qt::yellow));
    EXPECT_EQ(form.Edit()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(form.control->palette().color(QPalette::Window), panel);
}

} // namespace
