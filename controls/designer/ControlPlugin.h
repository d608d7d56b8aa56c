/*
 * Describes one control to Designer from data given at construction, so a further control needs
 * another instance, not another subclass. The strings answer Designer's queries, and the stored
 * factory makes the widgets.
 */
#pragma once

#include <QDesignerCustomWidgetInterface>
#include <QObject>
#include <functional>

// Offers one of our controls in Designer's widget box, in the group "Samples".
class ControlPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    using Factory = std::function<QWidget*(QWidget* parent)>;

    // `class_name` is the control's C++ class, declared in `include_file`.
    ControlPlugin(QString class_name, QString include_file, Factory create, QObject* parent);

    QString name() const override { return class_name_; }
    QString group() const override;
    QString toolTip() const override { return {}; }
    QString whatsThis() const override { return {}; }
    QString includeFile() const override { return include_file_; }
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    // The factory must be callable: an empty std::function throws here.
    QWidget* createWidget(QWidget* parent) override { return create_(parent); }
    bool isInitialized() const override { return initialized_; }
    // Needs nothing from the form editor; it only records the call for isInitialized().
    void initialize(QDesignerFormEditorInterface*) override { initialized_ = true; }
    QString domXml() const override;

private:
    QString class_name_;
    QString include_file_;
    // Hides the concrete control type, so this class needs no control's header.
    Factory create_;
    bool initialized_ = false;
};
