#include <QDesignerCustomWidgetCollectionInterface>
#include <QLineEdit>
#include <QPluginLoader>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QDesignerCustomWidgetInterface* Find(QDesignerCustomWidgetCollectionInterface& collection,
                                     const QString& name) {
    for (QDesignerCustomWidgetInterface* widget : collection.customWidgets())
        if (widget->name() == name)
            return widget;
    return nullptr;
}

TEST(DesignerPlugin, CreatesTheSpinEditFromTheSamplesGroup) {
    QPluginLoader loader(QStringLiteral(NORVANE_DESIGNER_PLUGIN));
    ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    ASSERT_NE(collection, nullptr);
    QDesignerCustomWidgetInterface* spin_edit = Find(*collection, "TOrvSpinEdit");
    ASSERT_NE(spin_edit, nullptr);
    EXPECT_EQ(spin_edit->group(), "Samples");
    EXPECT_EQ(spin_edit->includeFile(), "Orvspinedit.h");
    EXPECT_FALSE(spin_edit->isContainer());
    EXPECT_TRUE(spin_edit->domXml().contains(R"(<widget class="TOrvSpinEdit")"));

    QWidget form;
    QWidget* widget = spin_edit->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), "TOrvSpinEdit");
    EXPECT_EQ(widget->parent(), &form);
    // Designer's property editor writes properties by name.
    EXPECT_TRUE(widget->setProperty("Units", " V"));
    EXPECT_TRUE(widget->setProperty("Precision", 2));
    EXPECT_TRUE(widget->setProperty("DisplayType", "EXPONENT"));
    EXPECT_TRUE(widget->setProperty("Value", 3.0));
    EXPECT_EQ(widget->findChild<QLineEdit*>("edit")->text(), "3.00e+00 V");
}

} // namespace
