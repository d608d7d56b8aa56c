#include "ControlPlugin.h"

#include <QIcon>
#include <utility>

ControlPlugin::ControlPlugin(QString class_name, QString include_file, Factory create,
                             QObject* parent)
    : QObject(parent), class_name_(std::move(class_name)), include_file_(std::move(include_file)),
      create_(std::move(create)) {}

QString ControlPlugin::group() const {
    return QStringLiteral("Samples");
}

QIcon ControlPlugin::icon() const {
    return {};
}

QString ControlPlugin::domXml() const {
    // A new instance is named after the class without its leading T, as "OrvSpinEdit".
    return QStringLiteral(R"(<ui language="c++"><widget class="%1" name="%2"/></ui>)")
        .arg(class_name_, class_name_.mid(1));
}
