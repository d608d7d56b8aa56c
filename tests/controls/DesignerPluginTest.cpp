/*
 * Loads the built Designer plugin from its file and uses it through Designer's own interfaces. The
 * fixture loads the library and looks widgets up by name; each test then checks what the plugin
 * says about one widget, creates it on a form, and sets its properties by name, because that path
 * depends on the properties being declared to Qt.
 */
#include <QDesignerCustomWidgetCollectionInterface>
#include <QLineEdit>
#include <QPluginLoader>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Loads the plugin as Designer does.
class DesignerPlugin : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use collection_
    // without checking it. The cast gives null if the plugin's object does not offer the
    // collection interface.
    void SetUp() override {
        ASSERT_TRUE(loader_.load()) << loader_.errorString().toStdString();
        collection_ = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader_.instance());
        ASSERT_NE(collection_, nullptr);
    }

    // Returns null when no widget has the name; callers must assert on it before use.
    QDesignerCustomWidgetInterface* Find(const QString& name) const {
        for (QDesignerCustomWidgetInterface* widget : collection_->customWidgets())
            if (widget->name() == name)
                return widget;
        return nullptr;
    }

private:
    QPluginLoader loader_{QStringLiteral(NORVANE_DESIGNER_PLUGIN)};
    QDesignerCustomWidgetCollectionInterface* collection_ = nullptr;
};

TEST_F(DesignerPlugin, CreatesTheSpinEditFromTheSamplesGroup) {
    QDesignerCustomWidgetInterface* spin_edit = Find("TOrvSpinEdit");
    ASSERT_NE(spin_edit, nullptr);
    EXPECT_EQ(spin_edit->group(), "Samples");
    EXPECT_EQ(spin_edit->includeFile(), "Orvspinedit.h");
    EXPECT_FALSE(spin_edit->isContainer());
    EXPECT_TRUE(spin_edit->domXml().contains(R"(<widget class="TOrvSpinEdit")"));

    QWidget form;
    // The form becomes the parent and so the owner. It stands on the stack and deletes the widget
    // when the test ends.
    QWidget* widget = spin_edit->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "TOrvSpinEdit");
    EXPECT_EQ(widget->parent(), &form);
    // Designer's property editor writes properties by name.
    EXPECT_TRUE(widget->setProperty("Units", " V"));
    EXPECT_TRUE(widget->setProperty("Precision", 2));
    // The enumerator is given by its name. setProperty returns true only for a declared property
    // that takes the value, so this also checks that Qt knows the enumeration.
    EXPECT_TRUE(widget->setProperty("DisplayType", "EXPONENT"));
    EXPECT_TRUE(widget->setProperty("Value", 3.0));
    // The four properties act together: 3.0 with two decimals in exponent form, then the unit.
    EXPECT_EQ(widget->findChild<QLineEdit*>("edit")->text(), "3.00e+00 V");
}

TEST_F(DesignerPlugin, CreatesTheAddressEntryFromTheSamplesGroup) {
    QDesignerCustomWidgetInterface* entry = Find("TIPAddressControl");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->group(), "Samples");
    EXPECT_EQ(entry->includeFile(), "IPAddressControl.h");

    QWidget form;
    QWidget* widget = entry->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "TIPAddressControl");
    EXPECT_TRUE(widget->setProperty("IPAddress", "010.001.002.003"));
    EXPECT_EQ(widget->property("IPAddress").toString(), "10.1.2.3");
    // Counting starts at 0, so Field3 is the last part, 3.
    EXPECT_EQ(widget->property("Field3").toInt(), 3);
}

} // namespace
