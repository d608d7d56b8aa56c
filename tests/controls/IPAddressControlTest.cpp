/*
 * Checks the address entry as a real widget: its text, its four boxes, the keyboard, focus,
 * ranges, font and properties. The helpers separate two views that many tests compare: Stored
 * gives the numbers the control holds, Shown gives the text in the boxes. They may differ while
 * the user types or after a range error, and reading IPAddress stores what the boxes show, so the
 * order of these reads matters. Tests that type or click first show the window and make it active,
 * since focus depends on that.
 */
#include "IPAddressControl.h"

#include "ERangeError.h"
#include "QtPrinting.h"
#include "Typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Values = std::array<int, 4>;

// The boxes are found by their object names, box0 to box3. Renaming them in the control would give
// null here and crash the tests that use the result.
QLineEdit* Box(TIPAddressControl& control, int n) {
    return control.findChild<QLineEdit*>(QStringLiteral("box%1").arg(n));
}

// The field getters do not take over typed text, so this can be called without changing what is
// being tested.
Values Stored(const TIPAddressControl& control) {
    return {control.Field0(), control.Field1(), control.Field2(), control.Field3()};
}

QStringList Shown(TIPAddressControl& control) {
    QStringList texts;
    for (int n = 0; n < 4; ++n)
        texts << Box(control, n)->text();
    return texts;
}

// What a range error handler was given. The limits are copied as numbers during the call, so the
// record does not depend on the range object afterwards.
struct RangeErrorCall {
    QObject* sender;
    int lower;
    int upper;
    int value;
    // Counted from 1: an error in Field0 arrives as 1.
    int field;
};

// The handler holds a reference to the vector, which must still exist whenever the handler runs.
// Setting any handler also changes the outcome: the value is stored instead of an exception being
// thrown.
TRangeErrorEvent RecordInto(std::vector<RangeErrorCall>& calls) {
    return [&calls](QObject* sender, TIPAddrRange& range, int value, int field) {
        calls.push_back({sender, range.LowerLimit(), range.UpperLimit(), value, field});
    };
}

// The limits are stored as 8-bit numbers. An argument outside 0 to 255 would wrap, 256 becoming 0,
// so a test cannot ask for a wider range this way.
TIPAddrRange Limits(int lower, int upper) {
    TIPAddrRange range;
    range.setLowerLimit(static_cast<std::uint8_t>(lower));
    range.setUpperLimit(static_cast<std::uint8_t>(upper));
    return range;
}

TEST(IPAddressControl, StartsBlankWithZeros) {
    TIPAddressControl control;
    EXPECT_TRUE(control.IsBlank());
    EXPECT_EQ(control.IPAddress(), QString());
    EXPECT_EQ(Stored(control), (Values{0, 0, 0, 0}));
    EXPECT_EQ(control.size(), QSize(121, 25));
    EXPECT_TRUE(control.TabStop());
}

struct TextCase {
    const char* name;
    QString before; // written first, unless empty
    QString text;
    Values stored;   // read before IPAddress, which may take over the boxes
    QString address; // the empty text: a blank entry
};

const TextCase TEXT_CASES[] = {
    {"an address sets all four fields", "", "10.1.2.3", {10, 1, 2, 3}, "10.1.2.3"},
    {"leading zeros are decimal", "", "010.001.002.003", {10, 1, 2, 3}, "10.1.2.3"},
    {"N/A blanks the entry and keeps the stored values", "10.1.2.3", "N/A", {10, 1, 2, 3}, ""},
    {"the empty text blanks the entry", "10.1.2.3", "", {10, 1, 2, 3}, ""},
    {"three parts set three fields", "9.9.9.9", "1.2.3", {1, 2, 3, 9}, "1.2.3.9"},
    {"a fifth part is ignored", "", "1.2.3.4.5", {1, 2, 3, 4}, "1.2.3.4"},
    {"a part that is no number stops after the parts before it",
     "9.9.9.9",
     "1.2.a.4",
     {1, 2, 9, 9},
     ""},
    {"an empty part fails", "9.9.9.9", "1..3.4", {1, 9, 9, 9}, ""},
    {"a trailing dot after three parts is an empty fourth part",
     "9.9.9.9",
     "1.2.3.",
     {1, 2, 3, 9},
     ""},
    {"a value out of range without a handler stores 255",
     "9.9.9.9",
     "300.1.1.1",
     {255, 9, 9, 9},
     ""},
    {"a negative value is out of range", "9.9.9.9", "1.-2.3.4", {1, 255, 9, 9}, ""},
    {"hexadecimal after $, x, 0x and 0X", "", "$C0.xa8.0X0.0x1", {192, 168, 0, 1}, "192.168.0.1"},
    {"hexadecimal after X, with a sign", "", "X1.+$2.-0x0.4", {1, 2, 0, 4}, "1.2.0.4"},
    {"blanks and one sign before a number", "", "  1.+2. -0.4", {1, 2, 0, 4}, "1.2.0.4"},
    {"blanks after a number fail", "9.9.9.9", "1 .2.3.4", {9, 9, 9, 9}, ""},
    {"two signs fail", "9.9.9.9", "--1.2.3.4", {9, 9, 9, 9}, ""},
    {"a hexadecimal prefix alone fails", "9.9.9.9", "$.2.3.4", {9, 9, 9, 9}, ""},
    {"a number beyond int fails without a range error",
     "9.9.9.9",
     "4294967296.1.1.1",
     {9, 9, 9, 9},
     ""},
};

TEST(IPAddressControl, WritingTheText) {
    for (const TextCase& row : TEXT_CASES) {
        SCOPED_TRACE(row.name);
        TIPAddressControl control;
        if (!row.before.isEmpty())
            control.setIPAddress(row.before);
        EXPECT_NO_THROW(control.setIPAddress(row.text));
        EXPECT_EQ(control.IsBlank(), row.address.isEmpty());
        EXPECT_EQ(Stored(control), row.stored);
        EXPECT_EQ(control.IPAddress(), row.address);
    }
}

TEST(IPAddressControl, OutOfRangeTextWithAHandlerIsStored) {
    TIPAddressControl control;
    std::vector<RangeErrorCall> calls;
    control.OnRangeError = RecordInto(calls);
    control.setIPAddress(QStringLiteral("300.1.1.1"));
    // Only the 300 is out of range, so the three parts after it add no calls.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, &control);
    EXPECT_EQ(calls[0].lower, 0);
    EXPECT_EQ(calls[0].upper, 255);
    EXPECT_EQ(calls[0].value, 300);
    EXPECT_EQ(calls[0].field, 1);
    // The stored number is the 300 itself, more than a box can show. Reading the text here would
    // replace it by what the box shows.
    EXPECT_EQ(control.Field0(), 300);
    EXPECT_FALSE(control.IsBlank());
}

// A handler lets values outside a field's range be stored. The boxes show them, and reading
// the text keeps them; only a box cannot hold more than 0..255.
TEST(IPAddressControl, ValuesAHandlerLetThroughAreShownAndKept) {
    // Each row breaks the range in exactly one part, which is why the loop expects a single call.
    struct Row {
        const char* name;
        int field; // whose range is narrowed to 10..20, or -1 for none
        QString text;
        QStringList shown;
        QString address;
        Values stored; // after reading the text
    };
    const Row rows[] = {
        {"below a narrowed range", 3, "1.2.3.5", {"1", "2", "3", "5"}, "1.2.3.5", {1, 2, 3, 5}},
        {"above a narrowed range",
         0,
         "200.1.1.1",
         {"200", "1", "1", "1"},
         "200.1.1.1",
         {200, 1, 1, 1}},
        {"above 255: the box shows 255, which reading takes over",
         -1,
         "300.1.1.1",
         {"255", "1", "1", "1"},
         "255.1.1.1",
         {255, 1, 1, 1}},
        {"below 0: the box shows 0, which reading takes over",
         -1,
         "1.-5.1.1",
         {"1", "0", "1", "1"},
         "1.0.1.1",
         {1, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TIPAddressControl control;
        // The setters are gathered in field order so that a row can pick one by number; their
        // names do not follow one pattern.
        const std::array<void (TCustomIPAddressControl::*)(const TIPAddrRange&), 4> narrow = {
            &TCustomIPAddressControl::setRangeField0, &TCustomIPAddressControl::setRangeFiled1,
            &TCustomIPAddressControl::setRangeField2, &TCustomIPAddressControl::setRangeFiled3};
        if (row.field >= 0)
            (control.*narrow[row.field])(Limits(10, 20));
        std::vector<RangeErrorCall> calls;
        control.OnRangeError = RecordInto(calls);
        control.setIPAddress(row.text);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(Shown(control), row.shown);

        // Passing through every box without typing changes nothing.
        ASSERT_TRUE(ShowActive(control));
        for (int n = 0; n < 4; ++n)
            QTest::mouseClick(Box(control, n), Qt::LeftButton);
        // Leaving a box is what could take its text over, so focus goes back to the first box to
        // make sure the last one clicked is left as well.
        Box(control, 0)->setFocus();
        EXPECT_EQ(Shown(control), row.shown);

        EXPECT_EQ(control.IPAddress(), row.address);
        EXPECT_EQ(Stored(control), row.stored);
    }
}

// The handler is given the field's limits to read; what it does to them stays its own.
TEST(IPAddressControl, AHandlerCannotChangeTheRange) {
    // The two ways a handler could reach the range through its reference: replacing the whole
    // object and changing its limits. Neither may get back to the control.
    const std::pair<const char*, TRangeErrorEvent> handlers[] = {
        {"assigning another range",
         [](QObject*, TIPAddrRange& range, int, int) { range = Limits(0, 255); }},
        {"changing the limits in place",
         [](QObject*, TIPAddrRange& range, int, int) {
             range.setLowerLimit(0);
             range.setUpperLimit(255);
         }},
    };
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        TIPAddressControl control;
        control.setRangeFiled3(Limits(10, 20));
        control.OnRangeError = handler;
        control.setField3(5);
        EXPECT_EQ(control.RangeFiled3().LowerLimit(), 10);
        EXPECT_EQ(control.RangeFiled3().UpperLimit(), 20);
        control.OnRangeError = nullptr;
        // With no handler the check is seen directly: 30 is above 20 and throws. Had the handler's
        // 0 to 255 stayed in the control, 30 would be accepted.
        EXPECT_THROW(control.setField3(30), ERangeError);
    }
}

TEST(IPAddressControl, FieldOutOfRangeWithoutAHandlerThrowsAndKeepsTheEntry) {
    struct Row {
        const char* name;
        // Setter and getter are pointers to members, so one loop can cover different fields.
        void (TCustomIPAddressControl::*set)(int);
        int value;
        int (TCustomIPAddressControl::*get)() const;
        const char* message;
    };
    // The numbers are in hexadecimal: 300 is 256 + 2 * 16 + 12, hence $12C, and -1 is printed as
    // its 32 bits, $FFFFFFFF.
    const Row rows[] = {
        {"256 in field 2", &TCustomIPAddressControl::setField2, 256,
         &TCustomIPAddressControl::Field2, "$100 liegt nicht im gültigen Bereich zwischen $0..$FF"},
        {"300 in field 0", &TCustomIPAddressControl::setField0, 300,
         &TCustomIPAddressControl::Field0, "$12C liegt nicht im gültigen Bereich zwischen $0..$FF"},
        {"a negative value as its 32-bit pattern", &TCustomIPAddressControl::setField3, -1,
         &TCustomIPAddressControl::Field3,
         "$FFFFFFFF liegt nicht im gültigen Bereich zwischen $0..$FF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TIPAddressControl control;
        control.setIPAddress(QStringLiteral("10.1.2.3"));
        try {
            (control.*row.set)(row.value);
            ADD_FAILURE() << "no ERangeError";
        } catch (const ERangeError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        // The field is set to 255 before the exception leaves, for the negative value too, while
        // the boxes go on showing the address from before. Code that catches the error must expect
        // the two to differ.
        EXPECT_EQ((control.*row.get)(), 255);
        EXPECT_EQ(Shown(control), (QStringList{"10", "1", "2", "3"}));
    }
}

TEST(IPAddressControl, AssignedRangeChecksAndConfinesOneField) {
    TIPAddressControl control;
    const TIPAddrRange teens = Limits(10, 20);
    control.setRangeFiled3(teens);
    EXPECT_EQ(control.RangeFiled3().LowerLimit(), 10);
    EXPECT_EQ(control.RangeFiled3().UpperLimit(), 20);
    // The limits are copied into the control's own range object, so teens can be changed or
    // destroyed without any effect on the control.
    EXPECT_NE(&control.RangeFiled3(), &teens);
    for (TIPAddrRange* other :
         {&control.RangeField0(), &control.RangeFiled1(), &control.RangeField2()}) {
        EXPECT_EQ(other->LowerLimit(), 0);
        EXPECT_EQ(other->UpperLimit(), 255);
    }
    // Without a handler the narrowed range makes 5 throw. The same call is repeated further down
    // with a handler and is only reported.
    EXPECT_THROW(control.setField3(5), ERangeError);

    std::vector<RangeErrorCall> calls;
    control.OnRangeError = RecordInto(calls);
    // Field 2 still has its full range, so 200 passes although field 3 now ends at 20.
    control.setField2(200);
    EXPECT_TRUE(calls.empty());
    control.setField3(5);
    ASSERT_EQ(calls.size(), 1u);
    // Field3 is reported as 4, because handlers count from 1.
    EXPECT_EQ(calls[0].field, 4);
    EXPECT_EQ(calls[0].value, 5);
    EXPECT_EQ(calls[0].lower, 10);
    EXPECT_EQ(calls[0].upper, 20);

    ASSERT_TRUE(ShowActive(control));
    Box(control, 3)->setFocus();
    Type(QStringLiteral("99"));
    // An assigned range also confines typing: 99 is cut to the upper limit of 20 in the box
    // itself.
    EXPECT_EQ(Box(control, 3)->text(), QStringLiteral("20"));
}

TEST(IPAddressControl, LimitsChangedInPlaceCheckButDoNotConfine) {
    TIPAddressControl control;
    // Changing the limits on the returned reference alters the check on setField0 but tells the
    // box nothing. The box therefore still takes 200, and reading the address does not check it
    // against 100. To confine typing, a whole range must be assigned.
    control.RangeField0().setUpperLimit(100);
    EXPECT_THROW(control.setField0(150), ERangeError);
    ASSERT_TRUE(ShowActive(control));
    Box(control, 0)->setFocus();
    Type(QStringLiteral("200"));
    EXPECT_EQ(control.IPAddress(), QStringLiteral("200.0.0.0"));
}

TEST(IPAddressControl, FieldSetToItsOwnValueShowsABlankEntry) {
    TIPAddressControl control;
    control.setIPAddress(QStringLiteral("10.1.2.3"));
    int changes = 0;
    control.OnChange = [&](QObject*) { ++changes; };
    // Field 1 already holds 1. On a shown entry this does nothing, but on a blank one it brings
    // back all four numbers, not just the one being set.
    control.setField1(1);
    EXPECT_EQ(changes, 0) << "an unchanged value on a shown entry does nothing";
    control.setIsBlank(true);
    control.setField1(1);
    EXPECT_EQ(Shown(control), (QStringList{"10", "1", "2", "3"}));
}

TEST(IPAddressControl, IsBlankWritesOnlyTrue) {
    TIPAddressControl control;
    // Writing false never fills an entry: this one stays blank, and the address further down stays
    // as it is. Only true acts, and it empties the boxes while the stored numbers remain.
    control.setIsBlank(false);
    EXPECT_TRUE(control.IsBlank());
    control.setIPAddress(QStringLiteral("10.1.2.3"));
    control.setIsBlank(false);
    EXPECT_FALSE(control.IsBlank());
    control.setIsBlank(true);
    EXPECT_TRUE(control.IsBlank());
    EXPECT_EQ(Stored(control), (Values{10, 1, 2, 3}));
}

struct TypingCase {
    const char* name;
    // In these strings \b is the backspace key, and < and > are the left and right arrows.
    QString keys; // typed from the first box of a blank entry
    QString address;
};

const TypingCase TYPING_CASES[] = {
    {"dots move to the next box", "10.0.0.1", "10.0.0.1"},
    {"a third digit moves on and the dot after it skips nothing", "192.168.001.020",
     "192.168.1.20"},
    {"a number above the range is cut to its limit", "300.1.1.1", "255.1.1.1"},
    {"a dot in an empty box does nothing", ".1", "1.0.0.0"},
    {"backspace in an empty box goes back", "12.\b\b3", "13.0.0.0"},
    {"the right arrow at the end goes to the next box", "1>2", "1.2.0.0"},
    {"the left arrow at the start goes to the previous box", "1.2<<3", "13.2.0.0"},
    {"letters are refused", "1a.b2", "1.2.0.0"},
    {"the last box keeps three digits", "1.2.3.1234", "1.2.3.123"},
};

TEST(IPAddressControl, Typing) {
    for (const TypingCase& row : TYPING_CASES) {
        SCOPED_TRACE(row.name);
        TIPAddressControl control;
        ASSERT_TRUE(ShowActive(control));
        // A click puts the focus in the first box, which is where all the key strings start.
        QTest::mouseClick(Box(control, 0), Qt::LeftButton);
        Type(row.keys);
        EXPECT_EQ(control.IPAddress(), row.address);
    }
}

TEST(IPAddressControl, TypingIsTakenOverFieldByField) {
    TIPAddressControl control;
    control.setIPAddress(QStringLiteral("9.9.9.9"));
    ASSERT_TRUE(ShowActive(control));
    Box(control, 0)->setFocus();
    // Selecting the old 9 makes the first key replace it rather than add to it.
    Box(control, 0)->selectAll();
    // The dot leaves the first box, which stores the 10. The 7 replaces the 9 in the second box,
    // but focus is still there, so it is not stored yet and the control counts as modified.
    Type(QStringLiteral("10.7"));
    EXPECT_EQ(control.Field0(), 10) << "a box the user left is taken over at once";
    EXPECT_EQ(control.Field1(), 9) << "the box being typed into is not yet";
    EXPECT_TRUE(control.Modified());
    // Reading the address also takes over the box being typed into, which clears the modified
    // state.
    EXPECT_EQ(control.IPAddress(), QStringLiteral("10.7.9.9"));
    EXPECT_FALSE(control.Modified());
    EXPECT_EQ(control.Field1(), 7);
}

TEST(IPAddressControl, EmptiedBoxesReadAsZero) {
    TIPAddressControl control;
    control.setIPAddress(QStringLiteral("10.1.2.3"));
    ASSERT_TRUE(ShowActive(control));
    Box(control, 3)->setFocus();
    // Puts the cursor behind the digit without selecting it, so that the backspaces work one
    // character at a time.
    Box(control, 3)->end(false);
    // The first backspace deletes the 3, the second finds an empty box and goes back, and the
    // third deletes the 2. Two boxes are now empty, yet the entry is not blank and reads them as
    // 0.
    Type(QStringLiteral("\b\b\b"));
    EXPECT_EQ(Shown(control), (QStringList{"10", "1", "", ""}));
    EXPECT_EQ(control.IPAddress(), QStringLiteral("10.1.0.0"));
    EXPECT_EQ(Stored(control), (Values{10, 1, 0, 0}));
}

TEST(IPAddressControl, NotifiesChangeAndFocusWithItselfAsSender) {
    QWidget window;
    // The neighbours are created before and after the control because Tab follows the order of
    // creation; they give focus a place to come from and go to.
    auto* before = new QLineEdit(&window);
    auto* control = new TIPAddressControl(&window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(control),
                            static_cast<QWidget*>(after)})
        layout->addWidget(widget);

    std::vector<std::pair<QString, QObject*>> events;
    // Makes a handler that records its name and the sender in the shared list, so the order of
    // different notifications can be compared as well.
    auto note = [&](const char* name) {
        return [&events, name](QObject* sender) { events.emplace_back(name, sender); };
    };
    control->OnChange = note("change");
    control->OnEnter = note("enter");
    control->OnExit = note("exit");

    control->setIPAddress(QStringLiteral("10.1.2.3"));
    ASSERT_FALSE(events.empty());
    // The number of change notifications for one written address is left open. At least one must
    // come, and all must be changes sent by the control, not by one of its boxes.
    for (const auto& event : events)
        EXPECT_EQ(event, std::make_pair(QStringLiteral("change"), static_cast<QObject*>(control)));

    ASSERT_TRUE(ShowActive(window));
    before->setFocus();
    // Drops what was recorded so far, so the list below holds only what the keys cause.
    events.clear();
    Type(QStringLiteral("\t"));
    EXPECT_TRUE(Box(*control, 0)->hasFocus()) << "Tab enters at the first box";
    Type(QStringLiteral(".4\t"));
    EXPECT_TRUE(after->hasFocus()) << "Tab leaves from any box";
    // Going from the first box to the second with the dot gives neither an exit nor an enter,
    // since focus stays inside the control. The typed 4 is one change, and it is reported before
    // the exit.
    const std::vector<std::pair<QString, QObject*>> expected = {
        {"enter", control}, {"change", control}, {"exit", control}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(control->IPAddress(), QStringLiteral("10.4.2.3"));
}

TEST(IPAddressControl, ColorIsTheBackgroundOfEveryBox) {
    TIPAddressControl control;
    EXPECT_EQ(control.Color(), QApplication::palette().color(QPalette::Base));
    control.setColor(Qt::yellow);
    // A color set on the control must reach all four boxes, since they cover its background.
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Box(control, n)->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST(IPAddressControl, FitsItsSizeToTheFont) {
    QWidget window;
    window.resize(600, 100);
    TIPAddressControl& control = *new TIPAddressControl(&window);
    std::vector<QSize> resized;
    control.OnResize = [&](QObject* sender) {
        EXPECT_EQ(sender, &control);
        resized.push_back(control.size());
    };
    ASSERT_TRUE(ShowActive(window));
    // Showing the window may already have resized the control; those sizes are dropped so that
    // only the font change is counted.
    resized.clear();
    QFont font = control.font();
    font.setPixelSize(20);
    control.setFont(font);
    const QFontMetrics metrics(font);
    // The expected size follows from the font alone. If its widest character took 20 pixels and
    // its height were 23, the control would be 8 * 28 = 224 wide and 31 high.
    const QSize fitted(8 * (metrics.maxWidth() + 8), metrics.height() + 8);
    EXPECT_EQ(control.size(), fitted);
    // One font change must give exactly one resize notification, with the size already final.
    EXPECT_EQ(resized, std::vector<QSize>{fitted});

    // Automatic sizing fixes the height by making its minimum and maximum equal. Switching it off
    // must release both, or the resize to a height of 40 below would be held back.
    control.setAutoSize(true);
    EXPECT_EQ(control.minimumHeight(), fitted.height());
    EXPECT_EQ(control.maximumHeight(), fitted.height());
    control.setAutoSize(false);
    control.resize(200, 40);
    EXPECT_EQ(control.size(), QSize(200, 40));
}

// Its font is its own from the start; a later change of a parent's font never reaches it.
TEST(IPAddressControl, TakesNoFontFromItsParent) {
    // Differs from the usual application font in family, size and slant, so that anything
    // inherited would show.
    QFont parents(QStringLiteral("DejaVu Serif"));
    parents.setPixelSize(17);
    parents.setItalic(true);
    {
        QWidget window;
        window.setFont(parents);
        const TIPAddressControl control(&window);
        EXPECT_EQ(control.font(), QApplication::font(&control));
    }

    // The second row matters because Qt normally fills the attributes a font leaves unset from the
    // parent. This font sets neither slant nor weight, and these must not follow the window
    // either.
    const std::pair<const char*, std::function<void(TIPAddressControl&)>> rows[] = {
        {"a new entry", [](TIPAddressControl&) {}},
        {"an entry given a font that names only its family and size",
         [](TIPAddressControl& control) {
             QFont font(QStringLiteral("DejaVu Sans"));
             font.setPixelSize(11);
             control.setFont(font);
         }},
    };
    for (const auto& [name, give_font] : rows) {
        SCOPED_TRACE(name);
        QWidget window;
        window.setFont(parents);
        TIPAddressControl& control = *new TIPAddressControl(&window);
        give_font(control);
        // Font and size are noted before the window is shown, so a change caused by showing it
        // would be caught too.
        const QFont own = control.font();
        const QSize size = control.size();
        ASSERT_TRUE(ShowActive(window));
        int resized = 0;
        control.OnResize = [&](QObject*) { ++resized; };

        // Family, size, slant and weight all change, so an attribute that slipped through from the
        // window would make the comparison below fail.
        QFont changed = parents;
        changed.setFamily(QStringLiteral("DejaVu Sans Mono"));
        changed.setPixelSize(25);
        changed.setItalic(false);
        changed.setBold(true);
        window.setFont(changed);
        // Lets any pending events for the font change arrive before the control is checked.
        QApplication::processEvents();
        EXPECT_EQ(control.font(), own);
        EXPECT_EQ(control.size(), size);
        EXPECT_EQ(resized, 0);
        EXPECT_EQ(Box(control, 0)->font(), own) << "the boxes take the control's font";
    }
}

// Qt Designer writes the fields through the property system, where nothing may throw: a value
// outside the field's range becomes the nearer limit. Calls from code still throw.
TEST(IPAddressControl, PropertyWritesTakeTheNearestLimit) {
    struct Row {
        const char* name;
        int lower;
        int upper;
        int value;
        int stored; // 9: the field keeps the value it had
    };
    // The last row has its lower limit above its upper one. No number fits, so there is no nearest
    // limit to take, and the field keeps its 9. In the two rows before it, 99 and 3 move to 20 and
    // 10.
    const Row rows[] = {
        {"a value in range is stored", 0, 255, 200, 200},
        {"above 255 takes 255", 0, 255, 300, 255},
        {"below 0 takes 0", 0, 255, -4, 0},
        {"above a narrowed range takes its upper limit", 10, 20, 99, 20},
        {"below a narrowed range takes its lower limit", 10, 20, 3, 10},
        {"an empty range admits nothing", 20, 10, 15, 9},
    };
    const char* const properties[] = {"Field0", "Field1", "Field2", "Field3"};
    for (const Row& row : rows) {
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(std::string(row.name) + " in " + properties[n]);
            TIPAddressControl control;
            // The address is written while the ranges are still full. After narrowing to 10 to 20,
            // the 9s would themselves be out of range.
            control.setIPAddress(QStringLiteral("9.9.9.9"));
            control.setRangeField0(Limits(row.lower, row.upper));
            control.setRangeFiled1(Limits(row.lower, row.upper));
            control.setRangeField2(Limits(row.lower, row.upper));
            control.setRangeFiled3(Limits(row.lower, row.upper));
            bool written = false;
            // The result is assigned inside the macro because it only checks for exceptions and
            // would drop the returned value.
            EXPECT_NO_THROW(written = control.setProperty(properties[n], row.value));
            // True means that the property exists and accepted the type, not that the number was
            // stored as given; it is also true where the field keeps its 9.
            EXPECT_TRUE(written);
            EXPECT_EQ(control.property(properties[n]).toInt(), row.stored);
            // The other three boxes must still show 9, so a write that reached the wrong field
            // would be noticed.
            QStringList shown{"9", "9", "9", "9"};
            shown[n] = QString::number(row.stored);
            EXPECT_EQ(Shown(control), shown);
        }
    }
    TIPAddressControl control;
    EXPECT_THROW(control.setField1(300), ERangeError);
}

} // namespace
