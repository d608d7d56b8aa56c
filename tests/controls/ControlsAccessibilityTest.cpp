/*
 * Checks what assistive technology gets from the two custom controls through Qt's accessibility
 * interfaces: role, name, text, value and range. The address entry has to appear as one editable
 * text although it is made of four boxes, and the spin edit as one spin box although it holds an
 * edit field and two buttons. The inner widgets are found by object name and must have fitting
 * names of their own. Typing and setting values then show that the interface follows the control.
 */
#include "IPAddressControl.h"
#include "Orvspinedit.h"
#include "Typing.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Qt owns the interface, so callers must not delete it. It can be null, and most callers here use
// it unchecked.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

// A window that shows an address entry named by a label before it, as the windows place them.
struct LabelledEntry {
    LabelledEntry() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(label);
        layout->addWidget(entry);
        // The buddy is what links the label to the entry: without it the entry would have no name
        // here.
        label->setBuddy(entry);
    }
    // Declared first because the label and the entry take it as their parent while they are being
    // initialised. It also deletes them, so they are plain pointers.
    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("&Gateway:"), &window);
    TIPAddressControl* entry = new TIPAddressControl(&window);
};

TEST(IPAddressAccessible, IsOneNamedEntryWhoseTextIsTheAddressTheBoxesShow) {
    LabelledEntry shown;
    shown.entry->setIPAddress(QStringLiteral("10.1.2.3"));
    ASSERT_TRUE(ShowActive(shown.window));
    QAccessibleInterface* entry = Accessible(shown.entry);
    EXPECT_EQ(entry->role(), QAccessible::EditableText);
    // The access key mark is gone but the colon stays. The names of the boxes, in the next test,
    // drop the colon as well.
    EXPECT_EQ(entry->text(QAccessible::Name), "Gateway:") << "named by its label";
    EXPECT_TRUE(entry->state().editable);
    EXPECT_EQ(entry->text(QAccessible::Value), "10.1.2.3");
    ASSERT_NE(entry->textInterface(), nullptr);
    EXPECT_EQ(entry->textInterface()->text(0, entry->textInterface()->characterCount()),
              "10.1.2.3");

    // What the user typed shows before anything reads it in.
    QLineEdit* last = shown.entry->findChild<QLineEdit*>(QStringLiteral("box3"));
    last->setFocus();
    // Makes the typing replace the 3; otherwise the digits would be added to it.
    last->selectAll();
    Type("99");
    EXPECT_EQ(entry->text(QAccessible::Value), "10.1.2.99");
    EXPECT_EQ(shown.entry->Field3(), 3) << "reading for a screen reader stores nothing";

    shown.entry->setIPAddress(QStringLiteral("N/A"));
    EXPECT_EQ(entry->text(QAccessible::Value), "") << "a blank entry has no text";
}

TEST(IPAddressAccessible, EachBoxIsNamedAsItsPartOfTheEntry) {
    // The entry's own accessible name takes the place of the label's, and the boxes follow
    // whichever is in force.
    for (const bool own_name : {false, true}) {
        SCOPED_TRACE(own_name ? "named by itself" : "named by its label");
        LabelledEntry shown;
        if (own_name)
            shown.entry->setAccessibleName(QStringLiteral("IP Address"));
        ASSERT_TRUE(ShowActive(shown.window));
        const QString entry = own_name ? QStringLiteral("IP Address") : QStringLiteral("Gateway");
        for (int box = 0; box < 4; ++box) {
            QLineEdit* part = shown.entry->findChild<QLineEdit*>(QStringLiteral("box%1").arg(box));
            // Boxes count from 0 and parts from 1, so box3 is "part 4 of 4".
            EXPECT_EQ(Name(part), QStringLiteral("%1, part %2 of 4").arg(entry).arg(box + 1));
            EXPECT_EQ(Accessible(part)->role(), QAccessible::EditableText);
        }
    }
}

TEST(SpinEditAccessible, IsASpinBoxNamedWithItsUnitWhoseValueIsTheNumber) {
    QWidget window;
    auto* spin = new TOrvSpinEdit(&window);
    spin->setAccessibleName(QStringLiteral("Voltage"));
    spin->setMin(0);
    spin->setMax(10);
    spin->setIncrement(0.5);
    spin->setPrecision(2);
    // The leading blank belongs to the shown value, "3.00 V" with two decimals from the precision,
    // and is dropped in the name, "Voltage, in V".
    spin->setUnits(QStringLiteral(" V"));
    spin->setValue(3);
    ASSERT_TRUE(ShowActive(window));

    QAccessibleInterface* accessible = Accessible(spin);
    EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Voltage, in V");
    EXPECT_EQ(accessible->text(QAccessible::Value), "3.00 V");
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    // Exact comparison works because 3, 10, 0.5 and 4.5 have exact binary values.
    EXPECT_EQ(value->currentValue().toDouble(), 3.0);
    EXPECT_EQ(value->minimumValue().toDouble(), 0.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 10.0);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 0.5);

    // The focus goes into the edit field: it says the same.
    EXPECT_EQ(Name(spin->findChild<QLineEdit*>(QStringLiteral("edit"))), "Voltage, in V");
    EXPECT_EQ(Name(spin->findChild<QToolButton*>(QStringLiteral("up"))), "Up");
    EXPECT_EQ(Name(spin->findChild<QToolButton*>(QStringLiteral("down"))), "Down");

    // Created after the setup, so the changes made by setValue(3) and the limits are not counted.
    QSignalSpy changes(spin, &TOrvSpinEdit::OnChange);
    value->setCurrentValue(4.5);
    EXPECT_EQ(spin->Value(), 4.5);
    EXPECT_EQ(accessible->text(QAccessible::Value), "4.50 V");
    value->setCurrentValue(4.5);
    EXPECT_EQ(changes.count(), 1) << "set from outside as a click sets it, a same value is none";

    // The name of the edit field has to follow a later change of the unit, not keep the one from
    // the start.
    spin->setUnits(QStringLiteral(" mV"));
    EXPECT_EQ(Name(spin->findChild<QLineEdit*>(QStringLiteral("edit"))), "Voltage, in mV");
}

} // namespace
